// Rounding and dividing amounts. Figures come from data files, so none is trusted to be finite.
#pragma once

int power_of_ten(int exponent);

// To a whole number. A hair over one half is added, so that 100.49999999999999 counts as the half it was
// meant to be.
double round_half_away(double value);

double whole_cents(double dollars);
double round_money(double dollars);

// 0 for a figure that is not finite, or is a million or more: no price, amount or count of days is.
double plausible_or_zero(double value);
// 0 for a zero divisor, and for a result that is not plausible.
double quotient_or_zero(double dividend, double divisor);
// Truncated toward zero; 0 for a value that no 32-bit integer holds.
int whole_part(double value);
