/*
 * Runs the key loop of a highlighted list: each pass redraws the lines, reads a key, and then
 * leaves, moves the highlight or beeps. The list must not be empty and `index` must lie within it,
 * since the highlighted line is read before the first key.
 */
#include "common/print/list_chooser.h"

#include "common/input/keys.h"
#include "common/screen/writers.h"
#include "platform/support/text.h"

namespace {

void draw_lines(int top_row, int col, std::span<const std::string> lines, int highlighted)
{
    int row = top_row;
    for (const std::string& line : lines)
        print_color_or_plain(row++, col, line, BOX_COLORS);
    print_color(top_row + highlighted, col, lines[highlighted], FIELD_COLORS);
}

} // namespace

list_exit select_list_item(int top_row, int col, std::span<const std::string> lines, int& index,
                           list_paging paging)
{
    const bool pages = paging == list_paging::on;
    const int last = static_cast<int>(lines.size()) - 1;
    for (;;) {
        draw_lines(top_row, col, lines, index);
        const key_code key = console_kit_get_key();
        if (key == KEY_ENTER)
            return list_exit::chosen;
        if (key == KEY_ESC)
            return list_exit::esc;
        if (pages && (key == KEY_PAGE_UP || (key == KEY_UP && index == 0)))
            return list_exit::previous_page;
        if (pages && (key == KEY_PAGE_DOWN || (key == KEY_DOWN && index == last)))
            return list_exit::next_page;
        if (key != KEY_UP && key != KEY_DOWN)
            continue;

        const int next = key == KEY_UP ? index - 1 : index + 1;
        // The range is tested first, so `lines[next]` is not read outside the list. With three
        // entries and six blank lines, Down on index 2 beeps at blank index 3.
        if (next < 0 || next > last || without_trailing(lines[next]).empty())
            beep();
        else
            index = next;
    }
}
