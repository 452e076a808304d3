// What the feeding calculation gives.
#pragma once

#include "common/data/code.h"

// An amount a day and what follows from it.
struct feeding_amount {
    int amount_whole = 0;    // cups or cans
    code<3> amount_fraction; // as "1/4"; blank, or with a numerator of 0, for none
    double days_per_package = 0;
    double cost_per_day = 0;
    double milliliters_per_day = 0; // the liquid formula only, as is the next
    double cans_per_day = 0;

    bool has_fraction() const { return amount_fraction[0] != ' ' && amount_fraction[0] != '0'; }
};

enum class range_end { low, high };

// A single amount is the high end of a range whose low end is nothing.
struct feeding_result {
    feeding_amount low;
    feeding_amount high;
    code<3> unit_word; // "cup" or "can"

    feeding_amount& at(range_end end) { return end == range_end::low ? low : high; }
};
