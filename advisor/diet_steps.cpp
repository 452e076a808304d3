/*
 * Takes one pet through the consultation screens as a small state machine. run_diet_steps holds
 * the step number, run_step calls the screen that belongs to it, and the screen's result moves the
 * number on by one, back by one, or to the start again after Esc. The steps share the
 * consultation, and step_context keeps the print answers between visits to the print step.
 */
#include "advisor/diet_steps.h"

#include "advisor/rules/feeding_calculation.h"
#include "advisor/screens/amount_override.h"
#include "advisor/screens/dietary_indication.h"
#include "advisor/screens/food_steps.h"
#include "advisor/screens/print_dialog.h"
#include "advisor/screens/result_box.h"
#include "common/print/printer_layer.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/dos/programs.h"
#include "platform/support/scoped_value.h"

namespace {

// The order is the order of the screens, as the controller only adds or takes away one. INDICATION
// has to stay first and PRINTING last, since the loop's limits rest on them.
enum consultation_step { INDICATION, PRODUCT, WEIGHT, PRICE, LOW_AMOUNT, HIGH_AMOUNT, PRINTING };

struct step_context {
    consultation& visit;
    catalogue& foods;
    const practice_settings& practice;
    print_answers answers;
};

void clear_step_area()
{
    fill_block({10, 2, 22, 79}, ' ');
}

// A step that does not apply is passed over in the direction of travel, so it hands `last` on.
entry_result run_step(step_context& context, int step, entry_result last)
{
    consultation& visit = context.visit;
    switch (step) {
    case INDICATION:
        return select_dietary_indication(visit);
    case PRODUCT:
        // Emptied with each new choice of product, but kept when the user merely steps back from
        // printing to the weight, price or amounts.
        context.answers = {};
        return select_product(visit, context.foods);
    case WEIGHT:
        return enter_calculation_weight(visit);
    case PRICE:
        return enter_retail_price(visit, context.foods);
    case LOW_AMOUNT:
        return amount_override_skipped(visit) ? last : enter_amount(visit, range_end::low);
    case HIGH_AMOUNT:
        return is_growth_formula(visit.formula_code) ? last : enter_amount(visit, range_end::high);
    default:
        return print_profile_prompt(visit, context.practice, context.answers);
    }
}

int step_back(consultation& visit, int step)
{
    if (step == LOW_AMOUNT)
        clear_result_area();
    // The assistance has put the diet's line in place of its own code.
    if (step == WEIGHT && visit.from_assistance)
        visit.line_code = ASSISTANCE_LINE;
    // Going back from the first step stays there: 0 - 1 gives -1, which is raised to 0.
    return std::max<int>(step - 1, INDICATION);
}

// Nothing is given up beforehand, so the advisor can simply go on when the program cannot be loaded.
void hand_over_to_comparative_costs(const consultation& visit)
{
    printer_close();
    // The arguments go by position, so a nameless client is passed as NO_CLIENT_NAME. A count of 0
    // copies is sent as 1.
    overlay_program("bwl247.exe", {"bwl247.exe", std::to_string(std::max(visit.comparative_copies, 1)),
                                   visit.current_product.product_code.text(),
                                   visit.client_name.empty() ? NO_CLIENT_NAME : visit.client_name});
}

} // namespace

entry_result run_diet_steps(consultation& visit, catalogue& foods, const practice_settings& practice)
{
    const scoped_value may_go_back{ui_flags.prev_field_allowed, true};
    step_context context{visit, foods, practice};
    entry_result result = RESULT_OK;
    for (int step = INDICATION; step <= PRINTING;) {
        // The previous result goes in as `last`. Going back from PRINTING with a growth formula,
        // HIGH_AMOUNT returns RESULT_PREVIOUS unchanged, and the step falls from 6 to 5 to 4.
        result = run_step(context, step, result);
        if (result == RESULT_ESC && step == INDICATION)
            return RESULT_ESC;
        if (result == RESULT_ESC) {
            clear_step_area();
            step = INDICATION;
        } else {
            step = result == RESULT_PREVIOUS ? step_back(visit, step) : step + 1;
        }
    }
    if (visit.comparative_requested)
        hand_over_to_comparative_costs(visit);
    clear_step_area();
    return RESULT_OK;
}
