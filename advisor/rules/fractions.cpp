/*
 * Turns decimal amounts into what a person can measure out. Cups and cans of ordinary food are
 * rounded to the nearest row of a table, while liquid cans are first rounded up to a step and then
 * split into a whole number and a fraction.
 */
#include "advisor/rules/fractions.h"

#include "common/data/money.h"
#include "platform/support/formatted.h"

#include <numeric>

namespace {

// Only a damaged record leads to more.
constexpr double LARGEST_AMOUNT = 32767;

struct fraction_row {
    double fraction_bound_high; // from the bound of the row before, up to but not including this
    code<3> fraction_label;
    double fraction_value;
};

// Bounds must ascend, as the first row above the remainder is taken: 1.3 gives 1 1/3, worth 1.33.
// A remainder from 0.865 up fits no row and goes to the next whole number.
constexpr fraction_row FRACTION_TABLE[]{
    {0.125, "", 0},      {0.295, "1/4", 0.25}, {0.425, "1/3", 0.33},
    {0.595, "1/2", 0.5}, {0.705, "2/3", 0.67}, {0.865, "3/4", 0.75},
};

// A value that is not a number fails both comparisons and so is refused too.
bool is_measurable(double amount)
{
    return amount >= 0 && amount < LARGEST_AMOUNT;
}

} // namespace

mixed_number nearest_fraction(double amount)
{
    if (!is_measurable(amount))
        return {};
    const int whole = whole_part(amount);
    for (const fraction_row& row : FRACTION_TABLE)
        if (amount - whole < row.fraction_bound_high)
            return {whole, row.fraction_label, whole + row.fraction_value};
    return {whole + 1, "", whole + 1.0};
}

double round_up_to_step(double value, double step)
{
    if (!is_measurable(value))
        return 0;
    double rounded = whole_part(value);
    // The step must be above 0 or the loop would not end. With a step of 0.25, 1.2 goes from 1 to
    // 1.25.
    while (rounded < value)
        rounded += step;
    return rounded;
}

mixed_number split_fraction(double value)
{
    const int whole = whole_part(value);
    const int hundredths = whole_part((value - whole) * 100);
    // For 1.75 the divisor is 25 and the fraction 3/4. With no hundredths the text would be 0/1,
    // hence the test for 0 below.
    const int divisor = std::gcd(hundredths, 100);
    const std::string fraction = formatted("%d/%d", hundredths / divisor, 100 / divisor);
    return {whole, code<3>{hundredths != 0 && fraction.size() == 3 ? fraction : ""}, value};
}
