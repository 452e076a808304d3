// F1 and Tab during the steps of a consultation.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/screen/writers.h"

void show_help_box();

// Shows the help box or the product information when that is what a field or a choice reader gave.
bool show_requested_help(const consultation& visit, int result);

// Asks under that status line, and asks again after each F1 or Tab.
template <typename Question>
auto ask_with_help(const consultation& visit, std::string_view status, Question question)
{
    for (;;) {
        show_status(status);
        if (const auto result = question(); !show_requested_help(visit, result))
            return result;
    }
}

// Like read_digit_choice, but gives RESULT_TAB for Tab and KEY_F1 for F1, and has no hot keys.
int read_choice_key(int max);
