// The practice's name, address and telephone numbers.
#pragma once

#include "common/data/practice_settings.h"

// Starts from the file. What is typed reaches `settings` and the file only once it has been confirmed.
void practice_setup(practice_settings& settings);

// Any key but Esc confirms.
bool confirm_setup(int row);
