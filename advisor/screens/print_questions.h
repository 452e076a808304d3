// The single questions of the print step. Each gives RESULT_OK, RESULT_ESC or RESULT_PREVIOUS.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

// The values are what the field shows.
enum class answer : char { none = ' ', yes = 'Y', no = 'N' };

// The field is on column 59, like all those of the print step.
entry_result ask_yes_or_no(const consultation& visit, int row, std::string_view status, answer& given);

// Without `came_back` the advice starts afresh.
entry_result edit_special_advice(consultation& visit, bool came_back);

entry_result enter_copy_count(const consultation& visit, int row, std::string_view label, int& count);
entry_result ask_print_product_information(const consultation& visit, answer& given);

// On its own after a declined profile, or in the dialog. Refuses where no comparison can be made.
enum class comparative_place { alone, in_dialog };
entry_result ask_print_comparative(consultation& visit, comparative_place place, answer& given);
