// The practice's name, address and telephone numbers.
#pragma once

// Starts from the file. The fields that were changed reach it once they have been confirmed.
void practice_setup();

// Any key but Esc confirms.
bool confirm_setup(int row);
