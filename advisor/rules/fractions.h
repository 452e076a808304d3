// Amounts as a whole number and a fraction of one digit over one digit.
#pragma once

#include "common/data/code.h"

struct mixed_number {
    int whole = 0;
    code<3> fraction; // blank for none
    double value = 0; // what the two are taken to be worth; a third is 0.33
};

// To the nearest quarter or third. An amount that is negative or out of all measure gives 0.
mixed_number nearest_fraction(double amount);

// The first multiple of `step`, counted from the whole part, that is not below the value.
double round_up_to_step(double value, double step);

// Exact for halves and quarters; a fraction that needs more than two digits is left blank.
mixed_number split_fraction(double value);
