/*
 * Loads the text records that belong to the visit's formula and shows them in a paged full-screen
 * viewer. load_product_text reports its own failures, so callers, among them the printing of
 * copies, just stop on an empty optional. The viewer saves the screen, draws its frame once and
 * then redraws only the page and the status line after a key, until Esc.
 */
#include "advisor/screens/product_information.h"

#include "advisor/rules/selection.h"
#include "advisor/screens/notice.h"
#include "common/input/keys.h"
#include "common/input/pick_list.h"
#include "common/screen/frames.h"
#include "common/screen/saved_region.h"
#include "common/screen/writers.h"
#include "platform/support/formatted.h"

namespace {

// Rows 3 to 20, the block that show_product_text_page clears and fills.
constexpr int LINES_PER_SCREEN = 18;

using text_pages = page_list<product_text_record>;

void show_not_available()
{
    show_notice(25, TITLE_COLORS, "   Information Not Available   ", "   Press Any Key to Continue   ");
}

// Unlike show_notice it saves nothing, and leaves the rows blank after the key.
void show_no_memory()
{
    printf_color(21, 15, ERROR_COLORS, " Error Loading List for %-30.30s", product_text_record::FILE_NAME);
    print_color(22, 15, "                Contact ZEV Support     ", ERROR_COLORS);
    wait_key();
    fill_block({21, 15, 22, 69}, ' ');
}

void draw_product_text_screen(const category_record& category)
{
    fill_status_line(2, 78, ' ');
    draw_box({1, 1, 23, 80});
    print_centered_color(1, formatted(" Product Information For %s ", category.category_name.c_str()),
                         TITLE_COLORS);
}

void show_product_text_page(const text_pages& pages)
{
    fill_block({3, 2, 20, 78}, ' ');
    int row = 3;
    for (const product_text_record& line : pages.entries())
        print_text(row++, 4, line.text_line);
    show_page_number(22, 33, pages, 2);
    // The fixed widths of 17 and 18 keep the columns in place when there is no next or previous
    // page and a hint is empty.
    printf_status_line(1, " %-17.17s                 %-18.18s               ESC to Exit",
                       pages.page_number != pages.page_count ? "ENTER-Next Screen" : "",
                       pages.has_previous() ? "F3-Previous Screen" : "");
}

void run_product_text_keys(text_pages pages)
{
    // The page is turned after each key, before the test for Esc; the starting 0 just lets the
    // first page be shown.
    for (int choice = 0; choice != CHOICE_ESC; turn_page_by_choice(pages, choice)) {
        show_product_text_page(pages);
        set_cursor(STATUS_ROW, 79);
        choice = read_digit_choice(LINES_PER_SCREEN);
    }
}

} // namespace

std::optional<record_list<product_text_record>> load_product_text(const consultation& visit)
{
    record_list<product_text_record> lines;
    const load_status status =
        load_records(lines, [&](const product_text_record& line) { return is_text_of_formula(visit, line); });
    if (status == load_status::loaded)
        return lines;
    if (status == load_status::cannot_open)
        show_not_available();
    else
        show_no_memory();
    return std::nullopt;
}

void show_product_information(const consultation& visit)
{
    show_status("Loading Text File. Please Wait");
    // Loaded before the screen is saved, so a failure is reported over the caller's screen.
    const auto lines = load_product_text(visit);
    if (!lines)
        return;
    const region_scope screen{WHOLE_SCREEN};
    if (!screen)
        return;
    const color_scope colors{SCREEN_COLORS};
    draw_product_text_screen(visit.current_category);
    run_product_text_keys(paginate_list(*lines, LINES_PER_SCREEN));
}
