/*
 * Works out a day's food from the weight, formula and product in the consultation, and changes
 * nothing there. feeding_method_of chooses the way and calculate_feeding runs it. Dogs and cats go
 * from an energy need to units of food, and these are rounded to a measurable fraction before days
 * and cost are taken from them. The liquid formula goes from milliliters to cans rounded up. An
 * amount that the user edits passes through read_unit_amount and recompute_days_and_cost, which
 * share the last step with the dry and canned foods.
 */
#include "advisor/rules/feeding_calculation.h"

#include "advisor/rules/fractions.h"
#include "common/data/money.h"
#include "platform/support/formatted.h"

#include <cmath>

namespace {

// The liquid formula has its own, slightly different conversion below. Merging the two would move
// amounts that lie near a rounding bound.
constexpr double KILOGRAMS_PER_POUND = 0.454;
constexpr double LIQUID_KILOGRAMS_PER_POUND = 0.4536;
constexpr double MILLILITERS_PER_KCAL = 0.8333333333333334;
constexpr double OUNCES_PER_MILLILITER = 0.03525641070841552;

// Cats of these weights get a set amount of these products, whatever the formula would give.
struct fixed_amount {
    code<3> formula;
    code<4> product;
    int pounds;
    double amount;
    // When set, the row counts only for the second purpose; otherwise for both.
    bool weight_loss_only = false;
};

// The weight must match exactly, so a cat of 9 pounds goes through the formula. Each amount here
// is also a value of the rounding table and comes through nearest_fraction unchanged.
constexpr fixed_amount FIXED_FELINE_AMOUNTS[]{
    {"p/3", "7730", 8, 0.5, true},
    {"p/3", "7730", 10, 0.67, true},
    {"p/2", "7710", 8, 0.33},
    {"p/6", "7750", 8, 0.33},
};

// Kilograms to the power 0.75: 22 pounds are 9.988 kg and give about 5.62.
double metabolic_weight(const consultation& visit)
{
    return std::pow(visit.calculation_weight * KILOGRAMS_PER_POUND, 0.75);
}

bool has_second_purpose_of(const consultation& visit, std::string_view formula)
{
    return visit.formula_code.starts_with(formula) && visit.for_second_purpose();
}

bool has_single_canine_amount(code<5> formula)
{
    return comes_in_pails(formula) || formula.starts_with("p/5");
}

// Days and cost follow from the rounded amount, not from the exact need, so that they agree with
// the amount shown. Any form but dry and canned keeps 0 for both.
feeding_amount package_days_and_cost(const product_record& product, const mixed_number& amount)
{
    feeding_amount result{.amount_whole = amount.whole, .amount_fraction = amount.fraction};
    if (product.food_form == form::dry || product.food_form == form::canned) {
        result.days_per_package = package_days(product, product.food_form, amount.value);
        result.cost_per_day = quotient_or_zero(product.retail_price, result.days_per_package);
    }
    return result;
}

feeding_amount rounded_amount(const consultation& visit, double units)
{
    return package_days_and_cost(visit.current_product, nearest_fraction(units));
}

// Scales both ends of the range alike. A formula that is not named here keeps 1.0, whatever the
// purpose.
double canine_purpose_factor(const consultation& visit)
{
    if (has_second_purpose_of(visit, "p/4") || visit.formula_code == "CML")
        return 0.8;
    if (has_second_purpose_of(visit, "p/3"))
        return 0.6;
    return visit.formula_code == "CP" ? 1.2 : 1.0;
}

// A dog of 22 pounds needs 132 x 5.62, about 742 kcal, when the need is the top of the range. At
// 370 kcal a unit that is 2.004 units: the high end becomes 2, and the low end, 0.7 of it or
// 1.403, becomes 1 1/3.
feeding_result compute_canine_feeding(const consultation& visit)
{
    const code<5> formula = visit.formula_code;
    // These foods' need is a mean with a range around it; the others' is the top of the range.
    const bool mean_need =
        visit.line_code == AMBREL_LINE || formula == "CCA" || formula == "CCN" || formula == "CCL";
    const double kcal = (mean_need ? 98.0 : 132.0) * metabolic_weight(visit);
    const double units = quotient_or_zero(kcal, visit.current_product.kcal_per_unit);

    feeding_result result{.unit_word = unit_word_of(visit.current_product.food_form)};
    // Returns before the purpose factor is applied, and leaves the low end empty. has_canine_range
    // relies on the same test and must change with it.
    if (has_single_canine_amount(formula)) {
        result.high = rounded_amount(visit, units);
        return result;
    }
    const double factor = canine_purpose_factor(visit);
    result.low = rounded_amount(visit, (mean_need ? 0.8 : 0.7) * units * factor);
    result.high = rounded_amount(visit, (mean_need ? 1.2 : 1.0) * units * factor);
    return result;
}

// Set amounts come first and skip both the energy formula and the purpose factors.
double feline_units(const consultation& visit)
{
    const product_record& product = visit.current_product;
    const code<5> formula = visit.formula_code;
    for (const fixed_amount& fixed : FIXED_FELINE_AMOUNTS)
        if (formula.first<3>() == fixed.formula && product.product_code.first<4>() == fixed.product &&
            visit.calculation_weight == fixed.pounds &&
            (visit.for_second_purpose() || !fixed.weight_loss_only))
            return fixed.amount;
    if ((formula == "FADU" || formula == "FKIT") && product.food_form == form::dry &&
        visit.calculation_weight == 15)
        return 0.67;

    // A cat of 10 pounds has a resting need of about 218 kcal, and 305 after the 1.4 used outside
    // the Ambrel line. At 300 kcal a unit that is 1.016 units, or 0.711 for the second purpose of
    // p/3, which rounds to 3/4.
    const double resting_kcal = metabolic_weight(visit) * 70.0;
    const double kcal = visit.line_code == AMBREL_LINE ? resting_kcal : resting_kcal * 1.4;
    const double units = quotient_or_zero(kcal, product.kcal_per_unit);
    if (has_second_purpose_of(visit, "p/4") || formula == "FML")
        return units * 0.8;
    return has_second_purpose_of(visit, "p/3") ? units * 0.7 : units;
}

feeding_result compute_feline_feeding(const consultation& visit)
{
    return {.high = rounded_amount(visit, feline_units(visit)),
            .unit_word = unit_word_of(visit.current_product.food_form)};
}

// A purpose without a range fills only the high end; its two factors are equal.
feeding_result compute_liquid_feeding(const consultation& visit)
{
    const double kg = visit.calculation_weight * LIQUID_KILOGRAMS_PER_POUND;
    feeding_result result;
    if (visit.liquid_purpose.has_range)
        result.low = compute_liquid_cans(visit, energy_milliliters(kg, visit.liquid_purpose.factor_low));
    result.high = compute_liquid_cans(visit, energy_milliliters(kg, visit.liquid_purpose.factor_high));
    return result;
}

// Rounds up, so that the cans hold at least the milliliters asked for. A can size of 0 gives 0
// cans.
double milliliters_to_cans(double milliliters, double can_ounces, double step)
{
    return round_up_to_step(quotient_or_zero(milliliters * OUNCES_PER_MILLILITER, can_ounces), step);
}

// Rounded half up to the cent, as it would be sold.
double price_of_one_can(const product_record& product)
{
    // A package count below 1 is taken as 1, which keeps the divisor from being 0. A package of 24
    // at 20.00 gives 0.8333 a can, sold at 0.83.
    const double price = product.retail_price / std::max(product.package_count, 1);
    return whole_part((price + 0.005) * 100.0) * 0.01;
}

} // namespace

// The order of the tests matters. The Curalis line is settled first, so a category for both
// species is fed there by the canine method, while in the other lines it gets no amount.
feeding_method feeding_method_of(const consultation& visit)
{
    using enum feeding_method;
    const bool for_cats = visit.category_species == species::feline;
    const feeding_method by_species = for_cats ? feline : canine;
    if (visit.line_code == CURALIS_LINE)
        return is_liquid_formula(visit.formula_code) ? liquid : by_species;
    if (visit.category_species == species::both)
        return none;
    // The growth formula is matched to the species of the category, not of the pet. These
    // consultations get advice in words and no amounts.
    if (visit.line_code == LUMENA_LINE && visit.formula_code == (for_cats ? "FG" : "CG")) {
        if (visit.for_second_purpose())
            return nursing_advice;
        return for_cats ? kitten_advice : puppy_advice;
    }
    return visit.line_code == LUMENA_LINE || visit.line_code == AMBREL_LINE ? by_species : none;
}

feeding_result calculate_feeding(const consultation& visit)
{
    switch (feeding_method_of(visit)) {
    case feeding_method::liquid:
        return compute_liquid_feeding(visit);
    case feeding_method::canine:
        return compute_canine_feeding(visit);
    case feeding_method::feline:
        return compute_feline_feeding(visit);
    // The advice methods and none end here, with an empty result.
    default:
        return {};
    }
}

bool has_canine_range(const consultation& visit)
{
    return feeding_method_of(visit) == feeding_method::canine &&
           !has_single_canine_amount(visit.formula_code);
}

bool amount_override_skipped(const consultation& visit)
{
    if (is_liquid_formula(visit.formula_code))
        return !visit.liquid_purpose.has_range;
    return has_single_canine_amount(visit.formula_code) || is_growth_formula(visit.formula_code) ||
           visit.category_species == species::feline;
}

code<3> unit_word_of(form food_form)
{
    return food_form == form::dry ? "cup" : food_form == form::canned ? "can" : "";
}

// Above 2 kg the need is linear, and from 2 kg down it follows the power formula. For 10 kg and a
// factor of 1.1 it is 370 x 1.1 = 407 kcal, or about 339 ml.
double energy_milliliters(double kg, double factor)
{
    const double kcal = kg > 2.0 ? 30.0 * kg + 70.0 : 70.0 * std::pow(kg, 0.75);
    return kcal * factor * MILLILITERS_PER_KCAL;
}

feeding_amount compute_liquid_cans(const consultation& visit, double milliliters)
{
    // Steps of a half or a quarter keep the fraction within what split_fraction can write. From 10
    // pounds up, 339 ml in cans of 8 ounces is 1.495 cans, rounded up to 1 1/2.
    const double step = visit.calculation_weight >= 10 ? 0.5 : 0.25;
    const mixed_number cans =
        split_fraction(milliliters_to_cans(milliliters, visit.current_product.ounces_per_unit, step));
    return {.amount_whole = cans.whole,
            .amount_fraction = cans.fraction,
            .cost_per_day = price_of_one_can(visit.current_product) * cans.value,
            .milliliters_per_day = milliliters,
            .cans_per_day = cans.value};
}

int rounded_milliliters(const feeding_amount& amount)
{
    return whole_part(amount.milliliters_per_day + 0.5);
}

typed_amount read_unit_amount(const feeding_amount& amount)
{
    // Relies on the form of one digit, a slash and one digit: the numerator is at 0 and the
    // denominator at 2.
    const auto digit = [&](int index) {
        return leading_number(amount.amount_fraction.view().substr(index, 1));
    };
    return {amount.amount_whole, digit(0), digit(2)};
}

feeding_amount recompute_days_and_cost(const product_record& product, const typed_amount& typed)
{
    // Three characters hold only one digit on each side of the slash. For 0/0 the text has a
    // numerator of 0, which has_fraction takes as none, and the value is just the whole number.
    const code<3> fraction{formatted("%d/%d", typed.numerator, typed.denominator)};
    const double value = quotient_or_zero(typed.numerator, typed.denominator) + typed.whole;
    return package_days_and_cost(product, {typed.whole, fraction, value});
}
