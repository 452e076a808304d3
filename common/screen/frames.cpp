/*
 * Draws rules, boxes and the standard frame, and clears the screen by rows. Line characters pass
 * through `draw_line_chars`, which raises them before they reach the writers. Rules, header and
 * clearing differ between monochrome and colour, so a change there has to be weighed for both.
 */
#include "common/screen/frames.h"

#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"

namespace {

constexpr std::string_view TOP_LEFT = "\x49";
constexpr std::string_view TOP_RIGHT = "\x3B";
constexpr std::string_view SIDE_EDGE = "\x3A";
constexpr std::string_view BOTTOM_LEFT = "\x48";
constexpr std::string_view BOTTOM_RIGHT = "\x3C";

constexpr color_pair MONOCHROME_BLANK{0, 7};

void draw_frame_row(int row, const rectangle& area, std::string_view left, std::string_view right)
{
    draw_line_chars(row, area.left, 1, left);
    // Rows between top and bottom are left alone inside, so a box drawn with `box_fill::none`
    // keeps its contents. For columns 29 to 51 the width is 23, with 21 between the corners.
    if (row == area.top || row == area.bottom)
        draw_line_chars(row, area.left + 1, area.width() - 2, FRAME_EDGE);
    draw_line_chars(row, area.right, 1, right);
}

void clear_rows(int top, int bottom, color_pair colors)
{
    const rectangle rows{top, 1, bottom, SCREEN_COLUMNS};
    console_kit_clear_window(rows.cells(), colors.background, colors.foreground);
}

} // namespace

void draw_line_chars(int row, int col, int count, std::string_view lowered)
{
    std::string raised{lowered};
    // The top left corner, for example, is 0x49 + 0x80 = 0xC9.
    for (char& character : raised)
        character = static_cast<char>(character + 0x80);
    if (raised.size() == 1)
        repeat_char(row, col, count, raised[0]);
    else
        print_text(row, col, raised);
}

void draw_screen_rule(int row, int count)
{
    draw_line_chars(row, 1, count, ui_flags.color_mode ? SINGLE_LINE : DOUBLE_LINE);
}

void draw_box_lines(const rectangle& area, box_fill fill)
{
    screen_update_hook(true);
    // The blanks cover the edges too, so they must come before the frame.
    if (fill == box_fill::blanks)
        fill_block(area, ' ');
    draw_frame_row(area.top, area, TOP_LEFT, TOP_RIGHT);
    for (int row = area.top + 1; row < area.bottom; ++row)
        draw_frame_row(row, area, SIDE_EDGE, SIDE_EDGE);
    draw_frame_row(area.bottom, area, BOTTOM_LEFT, BOTTOM_RIGHT);
    screen_update_hook(false);
}

void draw_box(const rectangle& area)
{
    draw_box_lines(area, box_fill::blanks);
}

void draw_box(const rectangle& area, color_pair colors)
{
    const color_scope scope{colors};
    draw_box(area);
}

void draw_screen_header(std::string_view title)
{
    if (ui_flags.color_mode)
        repeat_char_color(1, 1, SCREEN_COLUMNS, ' ', BOX_COLORS);
    print_color_or_plain(1, 2, header_practice_name, BOX_COLORS);
    print_color_or_plain(1, 70, title, BOX_COLORS);
    draw_screen_rule(2);
    draw_screen_rule(MESSAGE_ROW);
}

void draw_titled_screen(std::string_view heading)
{
    // Clearing comes first, or it would wipe the header.
    clear_work_screen();
    draw_screen_header("");
    print_centered_color(3, heading, TITLE_COLORS);
}

void clear_work_screen()
{
    if (!ui_flags.color_mode) {
        // The last row of the screen is cleared separately in colour, but not here.
        clear_rows(1, STATUS_ROW, MONOCHROME_BLANK);
        return;
    }
    clear_rows(1, MESSAGE_ROW, SCREEN_COLORS);
    clear_rows(STATUS_ROW, STATUS_ROW, {15, 7});
    clear_rows(SCREEN_ROWS, SCREEN_ROWS, MONOCHROME_BLANK);
}

void clear_screen()
{
    clear_rows(1, SCREEN_ROWS, ui_flags.color_mode ? SCREEN_COLORS : MONOCHROME_BLANK);
}
