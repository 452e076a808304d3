/*
 * Rounds and divides amounts, turning unusable results into 0.
 */
#include "common/data/money.h"

#include <cmath>
#include <limits>

int power_of_ten(int exponent)
{
    int power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

double round_half_away(double value)
{
    // 2.5 becomes 3.000001 and is cut to 3; -2.5 gives -3.
    return std::trunc(value < 0 ? value - 0.500001 : value + 0.500001);
}

double whole_cents(double dollars)
{
    return round_half_away(dollars * power_of_ten(2));
}

double round_money(double dollars)
{
    return whole_cents(dollars) / 100;
}

double plausible_or_zero(double value)
{
    // A NaN fails the comparison too, and so gives 0.
    return std::abs(value) < 1e6 ? value : 0.0;
}

double quotient_or_zero(double dividend, double divisor)
{
    return divisor == 0 ? 0.0 : plausible_or_zero(dividend / divisor);
}

int whole_part(double value)
{
    // The range check must come before the cast, which is undefined for values that do not fit.
    return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}
