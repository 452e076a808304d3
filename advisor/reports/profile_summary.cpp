/*
 * Prints the summary in bold. print_summary takes one of two ways: growth formulas get a
 * ready-made text, and the others get the recommended food, its purpose, the weight used and the
 * figures for a day. The figures come from the feeding results already stored in the visit, so the
 * calculation has to be done before. Liquid formulas have their own table, as their amounts are in
 * milliliters and are shown with the number of cans.
 */
#include "advisor/reports/profile_summary.h"

#include "advisor/rules/amount_text.h"
#include "advisor/rules/fractions.h"
#include "advisor/rules/paragraphs.h"
#include "common/print/printer_layer.h"

namespace {

void print_calculation_weight(const consultation& visit)
{
    printer_printf("             %s's %s Weight is %d lbs.\n\n", visit.pet_name.c_str(),
                   visit.uses_present_weight() ? "Present" : "Ideal", visit.calculation_weight);
}

void print_growth_summary(const consultation& visit, const practice_settings& practice)
{
    printer_printf("             We recommend using %s\n", visit.current_category.category_name.c_str());
    print_calculation_weight(visit);
    // The second purpose has one more line feed before the text and one more after it, three in
    // all instead of one.
    const int extra_lines = visit.for_second_purpose() ? 1 : 0;
    printer_newlines(extra_lines);
    printer_print(growth_summary_text(visit, practice));
    printer_newlines(1 + extra_lines);
}

void print_recommendation(const consultation& visit)
{
    const bool therapeutic = visit.line_code == CURALIS_LINE;
    printer_print("             We recommend using ");
    // A Curalis food is named by the first three characters of its formula code, the others by
    // their category, with the line's name in front only for Ambrel.
    if (therapeutic)
        printer_printf("Curalis %-3.3s ", visit.formula_code.text().c_str());
    else
        printer_printf("%s%s ", visit.line_code == AMBREL_LINE ? "Ambrel " : "",
                       visit.current_category.category_name.c_str());

    // The can size is added for foods counted in cans. A Curalis liquid needs the second test,
    // because it gets its can size whatever its unit word is.
    if (visit.feeding.unit_word == "can" || (therapeutic && is_liquid_formula(visit.formula_code))) {
        const mixed_number ounces =
            split_fraction(round_up_to_step(visit.current_product.ounces_per_unit, 0.25));
        // Quarters are held exactly in binary, so plain equality tells a whole size: 15 prints as
        // "15 oz. cans", 5.5 with its whole number and fraction apart.
        if (ounces.value == ounces.whole)
            printer_printf("%d oz. cans", ounces.whole);
        else
            printer_printf("%s%d %s oz. cans", therapeutic ? "" : " ", ounces.whole,
                           ounces.fraction.text().c_str());
    }
    printer_newline();
}

void print_purpose(const consultation& visit)
{
    // Compares only the beginning, so longer codes starting with p/3 or p/4 get the same purpose
    // line. Foods outside these groups print nothing here.
    if (visit.formula_code.starts_with("p/3"))
        printer_print(visit.for_second_purpose() ? "                        (For Weight Loss)\n"
                                                 : "                        (For Maintenance)\n");
    else if (visit.formula_code.starts_with("p/4"))
        printer_print(visit.for_second_purpose() ? "                   (For Obesity Prevention)\n"
                                                 : "                 (For Fiber Responsive Diseases)\n");
    else if (is_liquid_formula(visit.formula_code))
        printer_printf("               (For %s)\n", visit.liquid_purpose.purpose_label);
}

std::string cans_text(const feeding_amount& amount)
{
    // The whole number is printed even when it is 0, so half a can reads "0 1/2".
    const std::string whole = std::to_string(amount.amount_whole);
    return amount.has_fraction() ? whole + ' ' + amount.amount_fraction.text() : whole;
}

void print_liquid_figures(const consultation& visit)
{
    // Without a range only the high end is printed, so a single amount has to be stored there.
    const bool range = visit.liquid_purpose.has_range;
    printer_printf("   The Amount To Feed Per Day is approximately: %s\n",
                   format_amount_text(visit, amount_form::long_form).c_str());
    printer_print("   The # of Cans Required Per Day Under\n"
                  "   Normal Feeding Conditions is approximately:  ");
    if (range)
        printer_printf("%10s - ", cans_text(visit.feeding.low).c_str());
    printer_printf("%s\n", cans_text(visit.feeding.high).c_str());

    printer_print("   The Cost To Feed Per Day is approximately: $");
    if (range)
        printer_printf(" %10.2f -", visit.feeding.low.cost_per_day);
    printer_printf(" %-10.2f\n", visit.feeding.high.cost_per_day);
}

void print_unit_figures(const consultation& visit)
{
    const auto& [low, high, unit_word] = visit.feeding;
    printer_printf("   The Amount To Feed Per Day is approximately:     %s\n",
                   format_amount_text(visit, amount_form::long_form).c_str());
    // Only food measured in cups comes by the bag; for any other unit word the package is called a
    // case.
    if (unit_word != "")
        printer_printf("   The # of Days the %s Should Last Under \n", unit_word == "cup" ? "Bag" : "Case");
    printer_print("   Normal Feeding Conditions is approximately:      ");
    // High comes first because the larger amount uses up the package sooner. A package of 60 cups
    // lasts 20 days at 3 cups and 30 days at 2, printed as 20 - 30. A low end of 0 days means that
    // there is no range.
    if (low.days_per_package == 0)
        printer_printf("%-5.0f\n", high.days_per_package);
    else
        printer_printf("%5.0f - %-5.0f\n", high.days_per_package, low.days_per_package);

    printer_print("   The Cost To Feed Per Day is approximately:     $ ");
    // Cost rises with the amount, so here the low end comes first, and 0 again leaves it out.
    if (low.cost_per_day != 0)
        printer_printf("%5.2f - ", low.cost_per_day);
    printer_printf("%-5.2f\n", high.cost_per_day);
}

void print_feeding_summary(const consultation& visit)
{
    print_recommendation(visit);
    print_purpose(visit);
    print_calculation_weight(visit);
    if (is_liquid_formula(visit.formula_code))
        print_liquid_figures(visit);
    else
        print_unit_figures(visit);
}

} // namespace

void print_summary(const consultation& visit, const practice_settings& practice)
{
    // Stays in force to the end of the function, and so covers everything the functions called
    // below print.
    const bold_print bold;
    printer_print(" To Summarize:\n");
    if (is_growth_formula(visit.formula_code))
        print_growth_summary(visit, practice);
    else
        print_feeding_summary(visit);
    printer_newline();
}
