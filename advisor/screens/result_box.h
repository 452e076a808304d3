// The box with the amount, the days and the cost, or with feeding advice in their place.
#pragma once

#include "advisor/rules/consultation.h"

void show_feeding_result(const consultation& visit);
void clear_result_area();

// These write into the box that stands, in the current colours.
void show_liquid_results(const feeding_result& feeding, bool with_low_end);
void show_amount_text(range_end end, const std::string& text);
void show_days_and_cost(const feeding_amount& amount, range_end end, bool of_range);
