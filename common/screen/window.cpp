/*
 * Keeps open windows on a stack and turns positions inside the top one into screen positions for
 * the writers. Opening saves the cells under the frame and then draws it; closing puts them back,
 * so windows close in the reverse of the order they were opened.
 */
#include "common/screen/window.h"

#include "common/screen/frames.h"
#include "common/screen/writers.h"
#include "platform/support/formatted.h"
#include "platform/support/memory.h"
#include "platform/support/text.h"

namespace {

int centered_col(std::string_view text)
{
    // A window at column 10 with width 20 has its middle at 10 + 11 = 21, so a text of 6 starts at
    // column 18.
    const int middle = window_stack.empty() ? 40 : window_col((window_stack.back().width + 2) / 2);
    return middle - length_of(text) / 2;
}

} // namespace

bool open_window(int row, int col, int height, int width, color_pair colors)
{
    // Making room first means the push_back below needs no new memory once the screen has been
    // saved.
    if (!try_allocate([] { window_stack.reserve(window_stack.size() + 1); }))
        return false;
    // The two extra rows are the frame: row 5 with height 3 covers rows 5 to 9, with 6 to 8
    // inside.
    const rectangle area{row, col, row + height + 1, col + width + 1};
    // The save must come before draw_box, or it would copy the frame itself.
    window_stack.push_back({save_region(area), row, col, height, width, colors});
    draw_box(area, colors);
    return true;
}

void close_window()
{
    if (window_stack.empty())
        return;
    // The saved cells live in the stack's node, so they are restored before it is popped.
    restore_region(window_stack.back().saved);
    window_stack.pop_back();
}

int window_row(int row)
{
    return window_stack.empty() ? row : window_stack.back().row + row;
}

int window_col(int col)
{
    return window_stack.empty() ? col : window_stack.back().col + col;
}

void window_print(int row, int col, std::string_view text)
{
    print_text(window_row(row), window_col(col), text);
}

void window_print_color(int row, int col, std::string_view text, color_pair colors)
{
    print_color(window_row(row), window_col(col), text, colors);
}

void window_printf(int row, int col, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    window_print(row, col, text);
}

void window_printf_color(int row, int col, color_pair colors, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    window_print_color(row, col, text, colors);
}

void window_repeat_char(int row, int col, int count, char character)
{
    repeat_char(window_row(row), window_col(col), count, character);
}

void window_print_centered(int row, std::string_view text)
{
    print_text(window_row(row), centered_col(text), text);
}

void window_print_blink_centered(int row, std::string_view text)
{
    print_blink(window_row(row), centered_col(text), text);
}

void window_print_centered_color(int row, std::string_view text, color_pair colors)
{
    print_color(window_row(row), centered_col(text), text, colors);
}
