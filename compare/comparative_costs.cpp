/*
 * Runs the cost comparison in one of two ways, chosen by whether there are arguments. Without them
 * the user picks products in a loop, sees the costs and may print them, and the menu program
 * follows. With them the requested product is looked up and printed without a choice on the
 * screen, and control goes to the advisor with the client's text. Both ways load the competitors
 * into the comparison before its costs are shown or printed.
 */
#include "compare/comparative_costs.h"

#include "common/print/printer_layer.h"
#include "common/screen/message_box.h"
#include "common/screen/settings.h"
#include "common/screen/writers.h"
#include "compare/reports/cost_report.h"
#include "compare/rules/print_request.h"
#include "compare/screens/cost_table.h"
#include "compare/screens/product_choice.h"
#include "platform/dos/programs.h"

namespace {

bool load_competitors_or_report(comparison& compared)
{
    if (load_competitor_products(compared))
        return true;
    message_box("COULD NOT LOCATE COMPARATIVE INFORMATION");
    return false;
}

// Each copy is a job of its own.
void print_cost_comparison(const comparison& compared, const practice_settings& practice, int copies)
{
    show_status("PRINTING COST COMPARISON REPORT");
    for (int copy = 0; copy < copies; ++copy) {
        // The printer is opened and closed for each copy; when opening fails, that copy is skipped
        // and the loop tries the next.
        if (printer_open_or_report(practice.print_quality)) {
            print_cost_report(compared, practice);
            printer_close();
        }
    }
}

void run_cost_comparison(const practice_settings& practice)
{
    // The loop ends when no comparison is chosen; a failed load or a finished table leads back to
    // the choice.
    while (std::optional<comparison> compared = select_comparison()) {
        draw_comparison_header(*compared);
        if (!load_competitors_or_report(*compared))
            continue;
        show_cost_rows(*compared);
        if (comparison_actions() == table_action::print)
            print_cost_comparison(*compared, practice, 1);
    }
}

void print_comparison_copies(const comparison_print_request& request, const practice_settings& practice)
{
    std::optional<comparison> compared = find_product_by_code(request.product_code);
    // Competitors are loaded only once a product is found, because its species and form select
    // them.
    if (!compared)
        message_box("COULD NOT LOCATE VESK'S PRODUCT");
    else if (!load_competitors_or_report(*compared))
        message_box("COULD NOT LOCATE COMPARATIVE PRODUCTS");
    else
        print_cost_comparison(*compared, practice, request.copies);
}

} // namespace

int comparative_costs_main(std::span<const std::string> arguments)
{
    // Comes first, so that the header name and colour mode are set before either way draws
    // anything.
    const practice_settings practice = start_with_practice_settings();
    if (arguments.empty()) {
        run_cost_comparison(practice);
        overlay_program("BWLMAIN.exe", {"bwlmain.exe", "main"});
    } else {
        const comparison_print_request request = read_print_request(arguments);
        print_comparison_copies(request, practice);
        overlay_program("BWL245.exe", {"bwl245.exe", request.client_text});
    }
    return 0;
}
