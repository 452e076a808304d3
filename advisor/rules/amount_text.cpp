/*
 * Puts the calculated amount into words, such as "1 1/2 - 2 cup(s)". Liquid formulas are given in
 * milliliters, all others as whole numbers and fractions with the unit word from the calculation.
 * The high end is always printed, the low end only where there is a range.
 */
#include "advisor/rules/amount_text.h"

#include "advisor/rules/feeding_calculation.h"
#include "platform/support/formatted.h"

namespace {

std::string liquid_text(const consultation& visit, amount_form wanted)
{
    std::string text = formatted("%d milliliter(s)", rounded_milliliters(visit.feeding.high));
    // A width of 1 means no padding. In the long form 250 gets seven blanks in front to fill ten
    // places.
    if (visit.liquid_purpose.has_range)
        text.insert(0, formatted("%*d - ", wanted == amount_form::long_form ? 10 : 1,
                                 rounded_milliliters(visit.feeding.low)));
    return text;
}

std::string number_text(const feeding_amount& amount)
{
    if (!amount.has_fraction())
        return std::to_string(amount.amount_whole);
    const std::string fraction = amount.amount_fraction.text();
    return amount.amount_whole == 0 ? fraction : formatted("%d %s", amount.amount_whole, fraction.c_str());
}

std::string low_end_text(const feeding_amount& low, amount_form wanted)
{
    if (low.amount_whole == 0 && !low.has_fraction())
        return {};
    // Brings the low end to five characters for a one-digit whole number: "1/2" gets 2 blanks, "1
    // 1/2" none and "1" gets 4.
    const int padding = low.amount_whole == 0 ? 2 : low.has_fraction() ? 0 : 4;
    return blanks(wanted == amount_form::long_form ? padding : 0) + number_text(low) + " - ";
}

} // namespace

std::string format_amount_text(const consultation& visit, amount_form wanted)
{
    if (is_liquid_formula(visit.formula_code))
        return liquid_text(visit, wanted);
    const feeding_result& feeding = visit.feeding;
    return low_end_text(feeding.low, wanted) + number_text(feeding.high) + ' ' + feeding.unit_word.text() +
           "(s)";
}
