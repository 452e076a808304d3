/*
 * Carries the visit through three steps: the product, the weight to calculate with and the retail
 * price. They build on each other in that order, since the weight prompt depends on the chosen
 * formula and the price belongs to the chosen product. Accepting the price starts the feeding
 * calculation, whose result is stored in the visit and shown.
 */
#include "advisor/screens/food_steps.h"

#include "advisor/rules/feeding_calculation.h"
#include "advisor/rules/price_saving.h"
#include "advisor/rules/selection.h"
#include "advisor/screens/assistance_roads.h"
#include "advisor/screens/help.h"
#include "advisor/screens/notice.h"
#include "advisor/screens/product_lists.h"
#include "advisor/screens/result_box.h"
#include "common/input/number_field.h"

namespace {

// Three digits allow up to 999, which matches the limit that enter_current_weight puts on
// whole_pounds.
constexpr numeric_field_rule CALCULATION_WEIGHT_RULE{.width = 3, .tab_allowed = true};

// Null for a formula whose purpose is not shown.
const char* purpose_name(const consultation& visit)
{
    if (visit.formula_code.starts_with("p/3"))
        return visit.for_second_purpose() ? "Weight Loss" : "Maintenance";
    if (visit.formula_code.starts_with("p/4"))
        return visit.for_second_purpose() ? "Obesity Prevention" : "Fiber Responsive Diseases";
    return is_liquid_formula(visit.formula_code) ? visit.liquid_purpose.purpose_label : nullptr;
}

// The labels all have five characters, so the price blank after them stays in the same columns.
const char* priced_package(const product_record& product)
{
    if (is_liquid_formula(product.formula_code))
        return product.package_count > 1 ? "Case:" : "Can: ";
    if (comes_in_pails(product.formula_code))
        return "Pail:";
    return product.food_form == form::dry ? "Bag: " : "Case:";
}

void show_price_not_saved()
{
    show_notice(15, ERROR_COLORS, " Error Opening Product File, Contact ZEV Support ",
                "               Press Any Key To Return              ");
}

void compute_feeding(consultation& visit)
{
    visit.feeding = calculate_feeding(visit);
    show_feeding_result(visit);
}

} // namespace

entry_result select_product(consultation& visit, const catalogue& foods)
{
    reset_product_selection(visit);
    // Zero lets enter_calculation_weight fill in the present weight afresh for the new product.
    visit.calculation_weight = 0;
    const bool assisted = visit.assistance_available && visit.line_code == ASSISTANCE_LINE;
    if ((assisted ? start_selection_assistance(visit, foods) : select_from_lists(visit, foods)) != RESULT_OK)
        return RESULT_ESC;

    repeat_char(11, 1, 79, ' ');
    printf_text(10, 21, "Product Name:  %-30.30s", visit.current_product.product_name.c_str());
    return RESULT_OK;
}

entry_result enter_calculation_weight(consultation& visit)
{
    const bool present = visit.uses_present_weight();
    print_text(12, 21, present ? "Present Weight (in lbs.): " : "Ideal Weight (in lbs.): ");
    // Offers the weight from the first screen only while none has been accepted for this product,
    // so coming back to this step keeps the number typed before.
    if (present && visit.current_weight != 0 && visit.calculation_weight == 0)
        visit.calculation_weight = visit.whole_pounds;
    if (const char* name = purpose_name(visit))
        printf_text(11, 21, "Purpose:       %s", name);

    const char* status =
        present ? "Enter Present Weight of Pet       TAB - Product Information        ESC to Exit"
                : "Enter Ideal Weight of Pet         TAB - Product Information        ESC to Exit";
    for (;;) {
        // A copy, so leaving the field without accepting it does not alter the visit. A weight of
        // 0 is not accepted and the question is put again.
        int entered_calculation_weight = visit.calculation_weight;
        const entry_result result = ask_with_help(visit, status, [&] {
            return enter_long_field(12, 55, entered_calculation_weight, CALCULATION_WEIGHT_RULE,
                                    field_start::show_old);
        });
        // Stepping back takes away the product name and purpose too, as they stand in rows 10 and
        // 11.
        if (result == RESULT_PREVIOUS)
            fill_block({10, 20, 12, 79}, ' ');
        if (result != RESULT_OK)
            return result;
        if (entered_calculation_weight > 0) {
            visit.calculation_weight = entered_calculation_weight;
            return RESULT_OK;
        }
    }
}

entry_result enter_retail_price(consultation& visit, catalogue& foods)
{
    product_record& product = visit.current_product;
    double entered_price = product.retail_price;
    bool changed = false;
    const entry_result result = ask_with_help(
        visit, " Enter Price      F1 for Help      TAB - Product Information       ESC to Exit", [&] {
            // Printed inside the lambda so that the label and the blank return with each new
            // asking. The blank ends in column 62, the one given to the field.
            printf_text(13, 21, "Retail Price Per %s               __.__", priced_package(product));
            return enter_price_field(13, 62, entered_price, changed);
        });
    if (result == RESULT_PREVIOUS)
        repeat_char(13, 20, 50, ' ');
    if (result != RESULT_OK)
        return result;

    // Saving happens while current_product still holds the old price. A failed save is reported,
    // but the new price is used for this visit all the same.
    if (changed && !save_retail_price(visit, foods, entered_price))
        show_price_not_saved();
    // Has to precede compute_feeding, which works from the product in the visit.
    product.retail_price = entered_price;
    compute_feeding(visit);
    return RESULT_OK;
}
