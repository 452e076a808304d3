// Lines, boxes, the standard frame of a screen, and clearing.
#pragma once

#include "common/screen/colors.h"
#include "common/screen/rectangle.h"

#include <string>
#include <string_view>

// Line-drawing characters are stored lowered by 0x80; draw_line_chars raises them again.
constexpr std::string_view SINGLE_LINE = "\x44";
constexpr std::string_view DOUBLE_LINE = "\x4D";
constexpr std::string_view FRAME_EDGE = DOUBLE_LINE;

// The code page's arrows, for key hints.
constexpr char UP_ARROW = 24;
constexpr char DOWN_ARROW = 25;

inline std::string header_practice_name;

// One character `count` times, or a longer text once.
void draw_line_chars(int row, int col, int count, std::string_view lowered);
// A rule from column 1, as the standard frame has them.
void draw_screen_rule(int row, int count = SCREEN_COLUMNS);

enum class box_fill { none, blanks };

void draw_box_lines(const rectangle& area, box_fill fill);
// Filled.
void draw_box(const rectangle& area);
void draw_box(const rectangle& area, color_pair colors);

// The title bar with the practice's name, and the rules above and below the work area.
void draw_screen_header(std::string_view title);
// A cleared screen with its header, and a heading on row 3.
void draw_titled_screen(std::string_view heading);

void clear_work_screen();
void clear_screen();

// Brackets drawing, for a display that shows each cell as it is written. The terminal is sent whole
// screens, so there is nothing to do.
inline void screen_update_hook(bool /*on*/) {}
