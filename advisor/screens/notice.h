// Two lines without a frame, at the foot of the work area, until a key is pressed.
#pragma once

#include "common/screen/colors.h"

#include <string_view>

// Left out when what it would cover cannot be saved.
void show_notice(int col, color_pair colors, std::string_view message, std::string_view prompt);
