// Text on the screen. Rows and columns count from 1; nothing wraps or scrolls.
//
// The plain writers use the current pair. In monochrome they are normal, and the writers that take a
// pair are reverse video.
#pragma once

#include "common/screen/colors.h"
#include "common/screen/rectangle.h"

#include <initializer_list>
#include <string_view>

void set_cursor(int row, int col);
// Out of the way, at the end of the status line.
void park_cursor();

// On the status line these leave the cursor on the text's last character, elsewhere after it.
void print_text(int row, int col, std::string_view text);
void print_color(int row, int col, std::string_view text, color_pair colors);
void print_centered(int row, std::string_view text);
void print_centered_color(int row, std::string_view text, color_pair colors);
void print_status_line(int col, std::string_view text);

// These always leave it after the text.
void print_reverse(int row, int col, std::string_view text);
void print_blink(int row, int col, std::string_view text);
void print_centered_reverse(int row, std::string_view text);
[[gnu::format(printf, 3, 4)]] void printf_text(int row, int col, const char* format, ...);
[[gnu::format(printf, 4, 5)]] void printf_color(int row, int col, color_pair colors, const char* format, ...);
[[gnu::format(printf, 3, 4)]] void printf_reverse(int row, int col, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void printf_status_line(int col, const char* format, ...);

void repeat_char(int row, int col, int count, char character);
// Normal in monochrome. The cursor stays at the start of the run.
void repeat_char_color(int row, int col, int count, char character, color_pair colors);
void fill_status_line(int col, int count, char character);
void fill_block(const rectangle& area, char character);

// In the given pair, but normal rather than reverse in monochrome.
void print_color_or_plain(int row, int col, std::string_view text, color_pair colors);
// An entry of a list: in the title colours when it is the chosen one, else plain.
void print_choice(int row, int col, std::string_view text, bool chosen);
// One below the other; an empty text skips its row.
void print_lines(int row, int col, std::initializer_list<std::string_view> lines);
// Fills the status line from column 2 to column 79.
void show_status(std::string_view text);
// The same, with the usual hint at its right end.
void show_status_with_exit(std::string_view text);

class cursor_scope {
public:
    cursor_scope() = default;
    cursor_scope(const cursor_scope&) = delete;
    cursor_scope& operator=(const cursor_scope&) = delete;
    ~cursor_scope() { console_kit_set_cursor(place_.row, place_.column); }

private:
    cell_position place_ = console_kit_get_cursor();
};
