/*
 * Checks the feeding arithmetic against figures worked out by hand, with no screen involved. Each
 * test starts from a sample consultation and alters just the fields it is about. The fraction test
 * comes first because its rounding explains the amounts expected in the later tables, and days and
 * costs are in turn worked out from those rounded amounts.
 */
#include "advisor/rules/amount_text.h"
#include "advisor/rules/feeding_calculation.h"
#include "advisor/rules/fractions.h"
#include "tests/advisor/sample_consultation.h"

#include <cmath>
#include <gmock/gmock.h>

namespace {

using enum species;
using enum purpose;

// Works on a copy, so the caller's consultation keeps its old feeding. The calculation has to be
// stored before the text is made from it.
std::string amount_of(consultation visit)
{
    visit.feeding = calculate_feeding(visit);
    return format_amount_text(visit, amount_form::short_form);
}

TEST(fractions, each_boundary_belongs_to_the_row_above_it)
{
    // Each row gives a boundary, the fraction just below it, and the fraction and value from the
    // boundary on. At 0.865 the fraction is empty and the value 1.0, because the amount goes up to
    // the next whole.
    const struct {
        double bound;
        const char* below;
        const char* from;
        double value;
    } rows[]{{0.125, "", "1/4", 0.25},    {0.295, "1/4", "1/3", 0.33}, {0.425, "1/3", "1/2", 0.5},
             {0.595, "1/2", "2/3", 0.67}, {0.705, "2/3", "3/4", 0.75}, {0.865, "3/4", "", 1.0}};
    for (const auto& [bound, below, from, value] : rows) {
        // nextafter gives the largest double below the boundary, so not even the smallest step is
        // left untested.
        EXPECT_EQ(nearest_fraction(std::nextafter(bound, 0)).fraction.trimmed(), below);
        EXPECT_EQ(nearest_fraction(bound).fraction.trimmed(), from);
        EXPECT_EQ(nearest_fraction(bound).value, value);
    }
    // 0.9 is past the last boundary, so 2.9 becomes 3 with no fraction.
    EXPECT_EQ(nearest_fraction(2.9).whole, 3);
    // A multiple of the step stays as it is; anything above it goes up to the next one, as 3.1
    // does to 3.25.
    EXPECT_EQ(round_up_to_step(3.0, 0.25), 3.0);
    EXPECT_EQ(round_up_to_step(3.1, 0.25), 3.25);
    EXPECT_EQ(round_up_to_step(3.8, 0.5), 4.0);
}

// At 20 pounds a dog needs 132 x 9.08^0.75 = 690 kcal, or 513 at the mean need of 98. A cat needs
// 98 x kg^0.75: 258 kcal at 8 pounds, 282 at 9, 305 at 10 and 413 at 15.
TEST(feeding_calculation, amounts_by_line_formula_and_purpose)
{
    // In the first row 690 kcal at 100 a cup makes 6.90 cups, and the low end is 0.7 of that,
    // 4.83. By the fraction boundaries 0.83 falls to 3/4 and 0.90 goes up to the whole, hence 4
    // 3/4 - 7. In the CP row 8.29 stays at 8 1/4, just short of the 0.295 where a third begins.
    const struct {
        const char* line;
        species kind;
        const char* formula;
        purpose purpose_flag;
        int pounds;
        const char* amount;
        // Matters only in the rows that name a product. For 7730 at 9 pounds the sum holds: 282 x
        // 0.7 / 100 = 1.97, shown as 2. At 8 pounds it would give 1.81, but 1/2 is expected, so
        // the rows stand on both sides of a change of rule.
        const char* product = "";
    } cases[]{
        {"LU", canine, "CM", first, 20, "4 3/4 - 7"},     // 4.83 - 6.90
        {"LU", canine, "CML", first, 20, "4 - 5 1/2"},    // 3.87 - 5.52
        {"LU", canine, "CP", first, 20, "5 3/4 - 8 1/4"}, // 5.80 - 8.29
        {"LU", canine, "CCA", first, 20, "4 - 6 1/4"},    // 4.10 - 6.15
        {"LU", canine, "CCN", first, 20, "4 - 6 1/4"},
        {"LU", canine, "CCL", first, 20, "4 - 6 1/4"},
        {"AM", canine, "CPUP", first, 20, "4 - 6 1/4"},
        {"CU", canine, "p/4", first, 20, "4 3/4 - 7"},
        {"CU", canine, "p/4", second, 20, "4 - 5 1/2"},
        {"CU", both, "p/3", second, 20, "3 - 4 1/4"}, // 2.90 - 4.14
        {"CU", canine, "p/5", first, 20, "7"},
        {"AM", canine, "KMK", first, 20, "5 1/4"}, // 5.126
        {"CU", canine, "CG", first, 20, "4 3/4 - 7"},
        {"LU", feline, "FM", first, 10, "3"},
        {"LU", feline, "FML", first, 10, "2 1/2"},  // 2.44
        {"AM", feline, "FADU", first, 10, "2 1/4"}, // 2.18
        {"AM", feline, "FADU", first, 15, "2/3"},
        {"AM", feline, "FKIT", first, 15, "2/3"},
        {"CU", feline, "p/4", second, 15, "3 1/3"}, // 3.305
        {"CU", feline, "p/3", second, 8, "1/2", "7730"},
        {"CU", feline, "p/3", second, 9, "2", "7730"}, // 1.97
        {"CU", feline, "p/3", second, 10, "2/3", "7730X"},
        {"CU", feline, "p/3", first, 8, "2 1/2", "7730"},
        {"CU", feline, "p/2", first, 8, "1/3", "7710"},
        {"CU", feline, "p/2", first, 8, "2 1/2", "7750"},
        {"CU", feline, "p/6", first, 8, "1/3", "7750"},
        {"CU", feline, "p/6", first, 9, "2 3/4", "7750"},
    };
    for (const auto& [line, kind, formula, purpose_flag, pounds, amount, product] : cases) {
        consultation visit = sample_consultation(line, kind, formula, pounds, purpose_flag);
        // Set in every case, so a row without a product is tested with an empty code.
        visit.current_product.product_code = product;
        EXPECT_EQ(amount_of(visit), amount + std::string{" cup(s)"}) << formula << " at " << pounds;
    }
    EXPECT_EQ(amount_of(sample_consultation("AM", feline, "FADU", 15, first, form::canned)), "3 can(s)");
    // The same line and formula have a method for a dog in the table above, but none when the
    // species is both.
    EXPECT_EQ(feeding_method_of(sample_consultation("LU", both, "CM", 20)), feeding_method::none);
}

TEST(feeding_calculation, days_and_cost_follow_the_rounded_amount)
{
    consultation visit = sample_consultation("LU", canine, "CM", 20);
    feeding_result result = calculate_feeding(visit);
    // The sample package holds 80 cups. The days come from the rounded 4.75 cups and not from
    // 4.83, and at 0.25 a cup the cost is 4.75 x 0.25 = 1.1875.
    EXPECT_DOUBLE_EQ(result.low.days_per_package, 80 / 4.75);
    EXPECT_DOUBLE_EQ(result.low.cost_per_day, 1.1875);
    EXPECT_DOUBLE_EQ(result.high.cost_per_day, 1.75);

    // A negative count is a weight: 56 ounces at 4 a cup make 14 cups, which last 2 days at the
    // high amount of 7.
    visit.current_product.package_count = -56; // ounces, so 14 cups
    EXPECT_DOUBLE_EQ(calculate_feeding(visit).high.days_per_package, 2);

    visit = sample_consultation("AM", feline, "FADU", 15);
    // 0.67 x 0.25 = 0.1675; an exact two thirds would give 0.1667.
    EXPECT_DOUBLE_EQ(calculate_feeding(visit).high.cost_per_day, 0.1675) << "two thirds count as 0.67";
    // An amount passed in as 0 and 2/3 is divided exactly: 80 / (2/3) = 120, where 0.67 would give
    // about 119.4.
    EXPECT_DOUBLE_EQ(recompute_days_and_cost(visit.current_product, {0, 2, 3}).days_per_package, 120);
}

TEST(feeding_calculation, the_liquid_formula)
{
    // Cans are always rounded up, by quarters at first: 0.61 becomes 0.75 and 0.76 becomes 1. At
    // 10 pounds the step is a half, so 1.14 becomes 1.5. The first row has a single amount, and
    // its low end is 0.
    const struct {
        int pounds, purpose_index;
        const char* milliliters;
        double low_cans, high_cans;
    } cases[]{
        {4, 0, "100", 0, 0.5},          // 70 x 1.81^0.75 kcal; 0.44 cans
        {5, 1, "138 - 173", 0.75, 1},   // 30 x 2.27 + 70 kcal; 0.61 and 0.76 cans
        {9, 2, "273 - 321", 1.25, 1.5}, // 1.20 and 1.41
        {10, 1, "206 - 258", 1, 1.5},   // 0.91 and 1.14, by halves from here on
    };
    for (const auto& [pounds, purpose_index, milliliters, low_cans, high_cans] : cases) {
        consultation visit = sample_consultation("CU", both, "p/1", pounds, first, form::canned);
        visit.liquid_purpose = LIQUID_PURPOSES[purpose_index];
        EXPECT_EQ(amount_of(visit), milliliters + std::string{" milliliter(s)"});
        EXPECT_EQ(calculate_feeding(visit).low.cans_per_day, low_cans);
        // The cost follows the rounded cans, at 0.83 a can.
        EXPECT_DOUBLE_EQ(calculate_feeding(visit).high.cost_per_day, 0.83 * high_cans);
        // With a count of one, zero or less the package is taken as a single can, which then costs
        // the full 20.
        for (const int count : {1, 0, -3}) {
            visit.current_product.package_count = count;
            EXPECT_DOUBLE_EQ(calculate_feeding(visit).high.cost_per_day, 20 * high_cans);
        }
    }
}

TEST(feeding_calculation, damaged_figures_give_zero)
{
    // Zero, not a number, both infinities, and a value so small that dividing by it gives an
    // enormous result.
    for (const double bad : {0.0, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e-300}) {
        // One field is damaged at a time and the others stay sound, so a failure points to its
        // cause.
        for (const auto field : {&product_record::kcal_per_unit, &product_record::ounces_per_unit,
                                 &product_record::retail_price}) {
            // One liquid formula and one that is not, since they are calculated in different ways.
            for (const char* formula : {"p/1", "p/2"}) {
                consultation visit = sample_consultation("CU", canine, formula, 20);
                visit.liquid_purpose = LIQUID_PURPOSES[0];
                visit.current_product.*field = bad;
                const feeding_amount amount = calculate_feeding(visit).high;
                // A comparison with a NaN is false, so this fails on one as well as on an endless
                // supply.
                EXPECT_LT(amount.days_per_package, 1000);
                // A bad kcal figure need not bring the cost of the liquid formula to zero, so that
                // pair is held only to the limit on days.
                if (field != &product_record::kcal_per_unit || !is_liquid_formula(formula)) {
                    EXPECT_NEAR(amount.cost_per_day, 0, 1e-9) << formula << ' ' << bad;
                }
            }
        }
    }
}

} // namespace
