// A rectangle of the screen. Rows and columns count from 1, and both edges belong to it.
#pragma once

#include "platform/console_kit/console_kit.h"

struct rectangle {
    int top = 0, left = 0, bottom = 0, right = 0;

    constexpr int height() const { return bottom - top + 1; }
    constexpr int width() const { return right - left + 1; }
    constexpr cell_rectangle cells() const { return {top - 1, left - 1, bottom - 1, right - 1}; }
};

constexpr int MESSAGE_ROW = 23;
constexpr int STATUS_ROW = 24;

constexpr rectangle WHOLE_SCREEN{1, 1, STATUS_ROW, 80};
constexpr rectangle STATUS_LINE{STATUS_ROW, 1, STATUS_ROW, 80};
