// How a field, a list or a whole step was left.
#pragma once

enum entry_result : int {
    RESULT_OK = 0,
    RESULT_LOOKUP = -1,   // F2
    RESULT_TAB = -2,      // Tab
    RESULT_PREVIOUS = -3, // F3 or Up
    RESULT_HELP = -4,     // F1
    RESULT_NO_MEMORY = -22,
    RESULT_ESC = 220,
};
