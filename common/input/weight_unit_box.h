// The unit of body weight on the screen, and the box in which it is chosen.
#pragma once

#include "common/data/weight_unit.h"
#include "common/input/entry_result.h"

void print_weight_unit(mass_unit unit, int row, int col);

// Enter keeps the unit as it is, and so does Esc, which gives RESULT_ESC.
entry_result select_weight_unit(mass_unit& unit);
