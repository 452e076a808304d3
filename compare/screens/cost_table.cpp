/*
 * Draws the cost comparison and handles the keys pressed while it is on screen. The header sets
 * the titles and units down to the line on row 8, and the rows start right below it. Competitors
 * and the chosen product go through one row printer, so their figures line up. Afterwards
 * comparison_actions waits for a key, shows the footnotes on F1 and tells the caller whether to
 * print or leave.
 */
#include "compare/screens/cost_table.h"

#include "common/data/brand.h"
#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/saved_region.h"
#include "common/screen/writers.h"
#include "compare/rules/costs.h"
#include "platform/support/formatted.h"

namespace {

void show_cost_row(int row, const std::string& name, std::optional<double> package_size,
                   const product_costs& costs)
{
    // A shorter name is padded to 30 characters and a longer one cut, so it cannot run on through
    // the figures to its right.
    printf_text(row, 3, "%-30.30s", name.c_str());
    // The chosen product comes without a size, and that column then stays blank.
    if (package_size)
        printf_text(row, 32, "%6.2f", *package_size);
    printf_text(row, 41, "%6.2f", costs.unit_price);
    printf_text(row, 52, "%6.2f", costs.daily_amount);
    printf_text(row, 65, "%6.2f", costs.daily_cost);
    printf_text(row, 74, "%4d", costs.yearly_cost);
}

void show_cost_footnotes()
{
    // When the region cannot be taken, the function returns before it draws anything, so the table
    // stays on screen and the key loop simply goes on.
    const region_scope table{WHOLE_SCREEN};
    if (!table)
        return;
    draw_titled_screen(" FOOTNOTES TO COMPARATIVE DATA ");
    print_lines(5, 3,
                {"1.  A 10 lb. cat and a 20 lb. dog in normal body condition are used for",
                 "    the examples when calculating the amount of food to feed each day.",
                 "2.  The pet foods included in the comparative section are representative",
                 "    items that are commonly purchased by pet owners.  Many of these items",
                 "    are available in various package sizes and flavors.",
                 formatted("3.  Grocery store brands are based on retail prices from %s", PRICE_STORE),
                 formatted("    in %s on %s.  Prices do", PRICE_PLACE, PRICE_DATE),
                 "    not include sales tax.  Actual prices may vary in your area.",
                 "4.  For simplicity, the amounts to feed are averaged from the package",
                 "    label instructions.",
                 "5.  The daily feeding costs are determined from the label directions,",
                 "    package price, package size, and the density of the diet.  Results",
                 "    are rounded to the nearest penny.",
                 "6.  The yearly feeding costs are estimated by multiplying the cost per",
                 "    day by 365 days, and rounding to the nearest dollar."});
    printf_text(21, 3, "Source:  %s", PUBLICATION);
    printf_text(22, 3, "         %s", PUBLICATION_SUBTITLE);
    show_status_with_exit(formatted("Vesk's Diet Assistance %s", HOTLINE_NUMBER));
    // Holds the footnotes until a key is pressed; only then does the scope of `table` end.
    wait_key();
}

} // namespace

void draw_comparison_header(const comparison& compared)
{
    draw_titled_screen(formatted(" COMPARISON OF %s %s FOODS ", compared.is_canned() ? "CANNED" : "DRY",
                                 compared.for_cat() ? "CAT" : "DOG"));
    // The strings start at column 32, where show_cost_row prints the size. Moving a figure there
    // means changing the spacing inside these strings and the units on row 7 as well.
    print_lines(5, 32, {"Package  Package  Amt. to Feed    Daily   Yearly", " Size     Price"});
    print_text(6, 8, "PET FOODS");
    print_text(6, 51, compared.reference_pet());
    print_text(6, 66, "Cost     Cost");
    print_text(7, 32,
               compared.is_canned() ? "(oz.)      ($)    (cans / Day)     ($)     ($)"
                                    : "(lbs.)     ($)    (cups / Day)     ($)     ($)");
    draw_line_chars(8, 1, SCREEN_COLUMNS, SINGLE_LINE);
}

void show_cost_rows(const comparison& compared)
{
    int row = 9;
    for (const competitor_record& rival : compared.competitor_table)
        show_cost_row(row++, rival.competitor_name, rival.package_size, costs_of(rival));
    // `row` is already one past the last competitor, so row + 1 leaves an empty row between.
    // Eleven competitors fill rows 9 to 19 and the product lands on row 21, just above the ENTER
    // caption on row 22; a longer list would run into that caption.
    show_cost_row(row + 1, compared.product.product_name, std::nullopt,
                  costs_of(compared.product, compared.chosen_form));
}

table_action comparison_actions()
{
    print_centered_color(22, " ENTER to Print Comparison ", TITLE_COLORS);
    // The footnotes are the loop's step, so they run after F1 alone, and the status line is
    // written again before the next key is read.
    for (;; show_cost_footnotes()) {
        show_status_with_exit("F1 - Footnotes");
        // Esc leaves, and any key other than F1 and Esc counts as a wish to print, not just ENTER.
        if (const key_code key = console_kit_get_key(); key != KEY_F1)
            return key == KEY_ESC ? table_action::leave : table_action::print;
    }
}
