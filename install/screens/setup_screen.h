// The first choice of display, port and printer. It cannot be left unanswered.
#pragma once

#include "common/print/printer_choice.h"

struct install_choice {
    char display_letter = 0;
    printer_choice printer;
};

install_choice ask_install_choice();

// Asks until the answer is Y or N.
enum class on_other_answer { beep, keep_quiet };
bool read_yes_or_no(int row, int col, on_other_answer otherwise);
