// A stack of framed windows, and writers that count from the top window's corner.
//
// Row 0 and column 0 of a window are its frame. With no window open they count from the screen's.
#pragma once

#include "common/screen/colors.h"
#include "common/screen/saved_region.h"

#include <string_view>
#include <vector>

struct window_node {
    saved_region saved;
    int row, col;      // of the frame's top-left corner
    int height, width; // inside the frame
    color_pair colors;
};

inline std::vector<window_node> window_stack;

// False, with nothing drawn, when there is no memory for the window.
bool open_window(int row, int col, int height, int width, color_pair colors);
void close_window();

int window_row(int row);
int window_col(int col);

void window_print(int row, int col, std::string_view text);
void window_print_color(int row, int col, std::string_view text, color_pair colors);
[[gnu::format(printf, 3, 4)]] void window_printf(int row, int col, const char* format, ...);
[[gnu::format(printf, 4, 5)]] void window_printf_color(int row, int col, color_pair colors,
                                                       const char* format, ...);
void window_repeat_char(int row, int col, int count, char character);

void window_print_centered(int row, std::string_view text);
void window_print_blink_centered(int row, std::string_view text);
void window_print_centered_color(int row, std::string_view text, color_pair colors);
