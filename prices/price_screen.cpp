/*
 * Draws the paged price list and runs the editing loop over it. One index walks through the
 * products, and both the page and the screen row are worked out from it. Each entered price goes
 * to price_file, which holds it in memory until the caller saves. The messages for a failed load
 * or save are shown from here too, each waiting for a key where this code draws it.
 */
#include "prices/price_screen.h"

#include "common/input/keys.h"
#include "common/input/number_field.h"
#include "common/input/pick_list.h"
#include "common/screen/frames.h"
#include "common/screen/loading_error.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/support/scoped_value.h"

namespace {

// Fifteen prices from row 6 fill rows 6 to 20, leaving row 21 for the page number inside the box.
constexpr int PRICES_PER_PAGE = 15;
constexpr int FIRST_ROW = 6;

void draw_price_screen()
{
    clear_work_screen();
    draw_screen_header(" ");
    print_centered_color(2, " Change BWL Retail Prices ", TITLE_COLORS);
    draw_box({3, 10, 22, 70});
    print_text(4, 15, "Product Name");
    print_text(4, 55, "Retail Price");
    draw_line_chars(5, 11, 58, SINGLE_LINE);
    show_status_with_exit("Enter Retail Price");
}

// A price that the field could not hold is shown as the empty field that it will open as.
void show_price_line(int row, const product_record& product)
{
    // Padding overwrites the full name column whatever stood there.
    print_text(row, 12, padded(product.product_name, LIST_NAME_WIDTH));
    if (!fits_money_field(product.retail_price, RETAIL_PRICE_RULE))
        print_text(row, 56, "_____.__");
    else
        printf_text(row, 55, "%9.2f", product.retail_price);
}

void show_price_page(const page_list<product_record>& pages)
{
    // Clears every list row first, since the last page may have fewer products than the one before
    // it.
    fill_block({FIRST_ROW, 11, FIRST_ROW + PRICES_PER_PAGE - 1, 65}, ' ');
    int row = FIRST_ROW;
    for (const product_record& product : pages.entries())
        show_price_line(row++, product);
    show_page_number(21, 31, pages, 2);
}

// However the field is left, its row shows the price that stands.
entry_result edit_price(price_file& file, int index)
{
    // A reference into the file's own list, so after set_price it already shows the new price.
    const product_record& product = file.products()[index];
    // Index 17 is the third product of page two: 6 + 17 % 15 gives row 8.
    const int row = FIRST_ROW + index % PRICES_PER_PAGE;
    // The field works on a copy, which reaches the file only when a change is reported.
    double price = product.retail_price;
    bool changed = false;
    const entry_result result = enter_price_field(row, 63, price, changed);
    if (changed)
        file.set_price(index, price);
    // After a plain Enter on a price that fits, the row already shows it. Otherwise the row is
    // drawn again from the record, which clears away an abandoned entry.
    if (result != RESULT_OK || !fits_money_field(product.retail_price, RETAIL_PRICE_RULE))
        show_price_line(row, product);
    return result;
}

void show_file_not_found()
{
    clear_work_screen();
    {
        // The error colors last only to the end of this block, so the later blanking is not done
        // in them.
        const color_scope colors{ERROR_COLORS};
        draw_box({19, 15, 22, 65});
        print_lines(20, 15, {" Cannot Find ZEVDPROD.KPL File", "  Copy File from BWL Diskette "});
    }
    wait_key();
    fill_block({19, 15, 22, 59}, ' ');
}

} // namespace

void enter_prices(price_file& file)
{
    // Going back a field is allowed only while the list is being edited; the flag gets its old
    // value back on every way out.
    const scoped_value may_go_back{ui_flags.prev_field_allowed, true};
    auto pages = paginate_list(file.products(), PRICES_PER_PAGE);
    draw_price_screen();
    show_price_page(pages);

    for (int index = 0; index < std::ssize(file.products());) {
        // Pages count from 1. Moving on from index 14 to 15 gives 15 / 15 + 1 = 2, so the second
        // page is drawn before its first field opens; stepping back turns the page the same way.
        if (const int page = index / PRICES_PER_PAGE + 1; page != pages.page_number) {
            pages.page_number = page;
            show_price_page(pages);
        }
        const entry_result result = edit_price(file, index);
        if (result == RESULT_ESC)
            return;
        // Moving on from the last product makes the index equal to the size and ends the loop.
        // Going back stops at the first product. Any other result leaves the index alone, and the
        // same field opens again.
        if (result == RESULT_OK)
            ++index;
        else if (result == RESULT_PREVIOUS)
            index = std::max(index - 1, 0);
    }
}

void show_load_failure(load_status status)
{
    if (status == load_status::cannot_open)
        show_file_not_found();
    else
        show_loading_error(14, 74, product_record::FILE_NAME);
}

void show_save_failure()
{
    print_color(MESSAGE_ROW, 15, " Error Opening Product File, Contact ZEV Support ", ERROR_COLORS);
    wait_key();
    // The message was written over the rule on this row, so the rule is drawn again.
    draw_screen_rule(MESSAGE_ROW, 79);
}
