// The video memory: 80 x 25 cells and a cursor. Rows and columns count from 0 at this level.
#pragma once

#include <array>
#include <cstdint>

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

struct cell {
    unsigned char character = ' ';
    std::uint8_t attribute = 0x07; // blink x 128 + background x 16 + foreground

    bool operator==(const cell&) const = default;
};

struct cell_position {
    int row = 0;
    int column = 0;

    bool operator==(const cell_position&) const = default;
};

struct video_memory {
    std::array<std::array<cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells{};
    cell_position cursor;
};
