// How much to feed a day, how long a package lasts, and what it costs.
//
// The constants and the order of operations decide the last cent, so neither is to be tidied. A figure
// that depends on a zero divisor, or on one that is not finite, is 0.
#pragma once

#include "advisor/rules/consultation.h"

enum class feeding_method { none, liquid, canine, feline, puppy_advice, kitten_advice, nursing_advice };

feeding_method feeding_method_of(const consultation& visit);
feeding_result calculate_feeding(const consultation& visit);

bool has_canine_range(const consultation& visit);
// The result has no low end to override.
bool amount_override_skipped(const consultation& visit);

// "cup" or "can"; blank for a form that is neither dry nor canned.
code<3> unit_word_of(form food_form);

double energy_milliliters(double kg, double factor);
// The cans and the cost of that much of the liquid formula.
feeding_amount compute_liquid_cans(const consultation& visit, double milliliters);
// Half up.
int rounded_milliliters(const feeding_amount& amount);

struct typed_amount {
    int whole = 0;
    int numerator = 0;
    int denominator = 0;

    bool operator==(const typed_amount&) const = default;
};

// A blank fraction reads as 0/0.
typed_amount read_unit_amount(const feeding_amount& amount);
// Cups or cans that the user has set, with their days and cost.
feeding_amount recompute_days_and_cost(const product_record& product, const typed_amount& typed);
