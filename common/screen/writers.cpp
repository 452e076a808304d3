/*
 * Turns one-based rows and columns into the console's zero-based ones and picks an attribute for
 * each text. The writers funnel into write_at, directly or through write_with_status_rule, which
 * also moves the cursor on the status row; the runs of one character go to the console by
 * themselves. The colour mode and current pair are shared state in ui_flags, looked up at each
 * write, so a change shows from the next text on and leaves what is already on the screen.
 */
#include "common/screen/writers.h"

#include "common/screen/ui_flags.h"
#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <algorithm>

namespace {

constexpr int STATUS_WIDTH = 78;

int attribute_of(color_pair colors, int in_monochrome)
{
    // In monochrome the pair is ignored and the caller's fallback decides, which is how the same
    // pair can come out reverse from one writer and normal from another.
    return ui_flags.color_mode ? colors.attribute() : in_monochrome;
}

int plain_attribute()
{
    return attribute_of(current_colors(), ATTR_NORMAL);
}

int status_attribute()
{
    return ui_flags.color_mode ? ATTR_STATUS : ATTR_NORMAL;
}

int centered_column(std::string_view text)
{
    // On 80 columns a text of 20 starts at column 30. A text as wide as the screen or wider would
    // give 0 or less, so it starts at 1.
    return std::max((SCREEN_COLUMNS - length_of(text)) / 2, 1);
}

void write_at(int row, int col, std::string_view text, int attribute)
{
    set_cursor(row, col);
    console_kit_write(attribute, text);
}

void write_with_status_rule(int row, int col, std::string_view text, int attribute)
{
    write_at(row, col, text, attribute);
    // An 80-character text from column 1 puts the cursor on 1 + 80 - 1 = 80. The clamp keeps it on
    // the row for an empty text at column 1, which would give 0, and for a text that runs past the
    // right edge.
    if (row == STATUS_ROW)
        set_cursor(row, std::clamp(col + length_of(text) - 1, 1, SCREEN_COLUMNS));
}

} // namespace

void set_cursor(int row, int col)
{
    console_kit_set_cursor(row - 1, col - 1);
}

void park_cursor()
{
    set_cursor(STATUS_ROW, SCREEN_COLUMNS);
}

void print_text(int row, int col, std::string_view text)
{
    write_with_status_rule(row, col, text, plain_attribute());
}

void print_color(int row, int col, std::string_view text, color_pair colors)
{
    write_with_status_rule(row, col, text, attribute_of(colors, ATTR_REVERSE));
}

void print_centered(int row, std::string_view text)
{
    print_text(row, centered_column(text), text);
}

void print_centered_color(int row, std::string_view text, color_pair colors)
{
    print_color(row, centered_column(text), text, colors);
}

void print_status_line(int col, std::string_view text)
{
    write_with_status_rule(STATUS_ROW, col, text, status_attribute());
}

void print_reverse(int row, int col, std::string_view text)
{
    write_at(row, col, text, ATTR_REVERSE);
}

void print_blink(int row, int col, std::string_view text)
{
    // In colour, blinking is asked for by raising the current background by 8, so background 0
    // becomes 8; monochrome uses ATTR_BLINK instead.
    const color_pair blinking{ui_flags.current_background + 8, ui_flags.current_foreground};
    write_at(row, col, text, attribute_of(blinking, ATTR_BLINK));
}

void print_centered_reverse(int row, std::string_view text)
{
    print_reverse(row, centered_column(text), text);
}

void printf_text(int row, int col, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    write_at(row, col, text, plain_attribute());
}

void printf_color(int row, int col, color_pair colors, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    write_at(row, col, text, attribute_of(colors, ATTR_REVERSE));
}

void printf_reverse(int row, int col, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    print_reverse(row, col, text);
}

void printf_status_line(int col, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    write_at(STATUS_ROW, col, text, status_attribute());
}

void repeat_char(int row, int col, int count, char character)
{
    // Each character is placed by its own position, without set_cursor; a count of zero or less
    // writes nothing.
    for (int i = 0; i < count; ++i)
        console_kit_put_char_at(row - 1, col - 1 + i, character, plain_attribute());
}

void repeat_char_color(int row, int col, int count, char character, color_pair colors)
{
    set_cursor(row, col);
    console_kit_repeat_char(character, attribute_of(colors, ATTR_NORMAL), count);
}

void fill_status_line(int col, int count, char character)
{
    if (ui_flags.color_mode)
        repeat_char_color(STATUS_ROW, col, count, character, BOX_COLORS);
    else
        repeat_char(STATUS_ROW, col, count, character);
}

void fill_block(const rectangle& area, char character)
{
    for (int row = area.top; row <= area.bottom; ++row)
        repeat_char(row, area.left, area.width(), character);
}

void print_color_or_plain(int row, int col, std::string_view text, color_pair colors)
{
    write_at(row, col, text, attribute_of(colors, ATTR_NORMAL));
}

void print_choice(int row, int col, std::string_view text, bool chosen)
{
    // The choice stands out in monochrome too, where print_color gives reverse video and
    // print_text normal.
    if (chosen)
        print_color(row, col, text, TITLE_COLORS);
    else
        print_text(row, col, text);
}

void print_lines(int row, int col, std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines)
        print_text(row++, col, line);
}

void show_status(std::string_view text)
{
    // The padding wipes what a longer message left on the line.
    print_status_line(2, padded(text, STATUS_WIDTH));
}

void show_status_with_exit(std::string_view text)
{
    // The hint is 11 long, so the text is padded to 67 and the hint fills columns 69 to 79.
    const std::string hint = "ESC to Exit";
    show_status(padded(text, STATUS_WIDTH - length_of(hint)) + hint);
}
