// The last step: what to print and how often, and the printing itself.
#pragma once

#include "advisor/screens/print_questions.h"
#include "common/data/practice_settings.h"

// Kept while the user goes back and forth, and forgotten with each new product.
struct print_answers {
    answer profile = answer::none;
    answer comparative = answer::none; // after a declined profile; the dialog has its own
};

// Comparative data are only asked for here. Another program prints them.
entry_result print_profile_prompt(consultation& visit, const practice_settings& practice,
                                  print_answers& answers);
