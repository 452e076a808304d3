/*
 * Shows the outcome of the feeding calculation in the lower part of the screen.
 * show_feeding_result picks by feeding method: amounts, days and costs for liquid, canine and
 * feline feeding, or a box of advice for puppies, kittens and nursing mothers. Figures go into the
 * labelled box of draw_result_box, so that must be drawn first. show_first_figure and
 * show_second_figure clear their part of a row, so a new figure can be shown without drawing the
 * box again.
 */
#include "advisor/screens/result_box.h"

#include "advisor/rules/feeding_calculation.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"
#include "platform/support/formatted.h"

namespace {

constexpr int AMOUNT_ROW = 16;
constexpr int DAYS_ROW = 17;
constexpr int COST_ROW = 18;

// Between the "$" and the frame, a row has room for the first figure of a range, and for the second or only
// one.
constexpr int FIRST_ROOM_COL = 48;
// The first room is columns 48 to 58, 11 wide; the second is 59 to 67, 9 wide.
constexpr int SECOND_ROOM_COL = 59;
constexpr int FRAME_COL = 68;

// Draws nothing for a growth formula; the advice functions draw boxes of their own.
void draw_result_box(code<5> formula)
{
    if (is_liquid_formula(formula)) {
        draw_box({15, 13, 19, 72});
        print_lines(AMOUNT_ROW, 16,
                    {"Milliliters To Feed Per Day:", "Cans Required Per Day:", "Cost To Feed Per Day:"});
    } else if (!is_growth_formula(formula)) {
        draw_box({15, 18, 19, FRAME_COL});
        print_lines(AMOUNT_ROW, 21,
                    {"     To Feed Per Day:                  ", "Days      Will Last:                    ",
                     "Cost To Feed Per Day:     $             "});
    }
}

// Into the gaps that the labels leave.
void show_unit_and_package(const product_record& product)
{
    // Four characters fit each gap: columns 21 to 24 before "To Feed", 26 to 29 before "Will
    // Last". The blank in "Bag " wipes out the last letter of an earlier "Pail".
    if (product.food_form == form::dry) {
        print_text(AMOUNT_ROW, 21, "Cups");
        print_text(DAYS_ROW, 26, comes_in_pails(product.formula_code) ? "Pail" : "Bag ");
    } else if (product.food_form == form::canned) {
        print_text(AMOUNT_ROW, 21, "Cans");
        print_text(DAYS_ROW, 26, "Case");
    }
}

// A figure that would run into the second one starts left of `col`.
void show_first_figure(int row, int col, std::string_view with_dash)
{
    fill_block({row, FIRST_ROOM_COL, row, SECOND_ROOM_COL - 1}, ' ');
    // The text must end by column 58. A cost of 3.25 gives 7 characters with its dash and stays at
    // column 50, since 59 - 7 is 52; 12345.67 gives 10 and starts at 49.
    print_text(row, std::min(col, SECOND_ROOM_COL - length_of(with_dash)), with_dash);
}

void show_second_figure(int row, std::string_view figure)
{
    fill_block({row, SECOND_ROOM_COL, row, FRAME_COL - 1}, ' ');
    print_text(row, SECOND_ROOM_COL, without_trailing(figure));
}

void show_amount(range_end end, const feeding_amount& amount)
{
    // A zero whole part is left blank, so half a can reads 1/2 and not 0 1/2.
    const std::string whole = amount.amount_whole == 0 ? "" : std::to_string(amount.amount_whole);
    const code<3> fraction = amount.has_fraction() ? amount.amount_fraction : "";
    show_amount_text(end, formatted("%-2s %s", whole.c_str(), fraction.text().c_str()));
}

void show_unit_results(const consultation& visit)
{
    // Without a range only the high amount is shown, in the second room.
    const bool range = has_canine_range(visit);
    show_unit_and_package(visit.current_product);
    if (range) {
        show_amount(range_end::low, visit.feeding.low);
        show_days_and_cost(visit.feeding.low, range_end::low, range);
    }
    show_amount(range_end::high, visit.feeding.high);
    show_days_and_cost(visit.feeding.high, range_end::high, range);
}

void show_liquid_amount(int col, const feeding_amount& amount)
{
    printf_text(AMOUNT_ROW, col, "%05d", rounded_milliliters(amount));
    const std::string cans = formatted("%d %s", amount.amount_whole, amount.amount_fraction.text().c_str());
    // The padding to 10 and 11 columns overwrites a longer earlier figure and, from column 46,
    // still ends before the dash at column 58.
    printf_text(DAYS_ROW, col, "%-10s", cans.c_str());
    printf_text(COST_ROW, col, "%-11.2f", amount.cost_per_day);
}

void show_puppy_growth_advice(const std::string& growth_months)
{
    draw_box({14, 3, 19, 78});
    print_lines(15, 5,
                {"Feed 2 or 3 times a day the amount the puppy will eat in 10 to 20 min-",
                 "utes per meal.  Remove any remaining food.  Feed Lumena Canine",
                 "Growth until the puppy reaches    months of age.  Then gradually convert",
                 "the puppy over to Lumena Canine Maintenance for adult dogs."});
    // Columns 36 and 37 lie in the gap before "months"; the precision of 2 keeps a longer text out
    // of the words.
    printf_text(17, 36, "%-2.2s", growth_months.c_str());
}

void show_kitten_growth_advice()
{
    draw_box({15, 5, 19, 76});
    print_lines(16, 7,
                {"Feed kittens free choice until they are 6 months old.  Then meal",
                 "feed 2 or 3 times daily until one year of age.  Then gradually",
                 "convert kitten to Lumena Feline Maintenance for adult cats."});
}

void show_pregnant_nursing_advice(species kind)
{
    draw_box({16, 5, 18, 76});
    printf_text(17, 7, "Pregnant or nursing %s should be fed free choice until weaning.",
                kind == species::canine ? "dogs" : "cats");
}

} // namespace

void show_feeding_result(const consultation& visit)
{
    const color_scope colors{BOX_COLORS};
    draw_result_box(visit.formula_code);
    switch (feeding_method_of(visit)) {
    case feeding_method::liquid:
        return show_liquid_results(visit.feeding, visit.liquid_purpose.has_range);
    case feeding_method::canine:
    case feeding_method::feline:
        return show_unit_results(visit);
    case feeding_method::puppy_advice:
        return show_puppy_growth_advice(visit.growth_months);
    case feeding_method::kitten_advice:
        return show_kitten_growth_advice();
    case feeding_method::nursing_advice:
        return show_pregnant_nursing_advice(visit.category_species);
    case feeding_method::none:
        return;
    }
}

void clear_result_area()
{
    // Reaches from the top of the puppy advice, on row 14, down over the rows of the print
    // questions.
    fill_block({14, 1, 22, 80}, ' ');
}

void show_liquid_results(const feeding_result& feeding, bool with_low_end)
{
    print_text(COST_ROW, 44, "$");
    if (with_low_end) {
        show_liquid_amount(46, feeding.low);
        print_lines(AMOUNT_ROW, 58, {"-", "-", "-"});
    }
    show_liquid_amount(60, feeding.high);
}

void show_amount_text(range_end end, const std::string& text)
{
    if (end == range_end::low)
        show_first_figure(AMOUNT_ROW, 49, formatted("%-7s-", text.c_str()));
    else
        show_second_figure(AMOUNT_ROW, text);
}

// The smaller figure of a range stands first: the high amount's days, but the low amount's cost.
void show_days_and_cost(const feeding_amount& amount, range_end end, bool of_range)
{
    // At 2 and 3 cans a day a case of 24 lasts 12 and 8 days: the high amount writes 8 into the
    // first room, the low one 12 into the second.
    if (end == range_end::high && of_range)
        show_first_figure(DAYS_ROW, 52, formatted("%-4.0f-", amount.days_per_package));
    else
        show_second_figure(DAYS_ROW, formatted("%.0f", amount.days_per_package));

    if (end == range_end::low)
        show_first_figure(COST_ROW, 50, formatted("%-5.2f -", amount.cost_per_day));
    else
        show_second_figure(COST_ROW, formatted("%.2f", amount.cost_per_day));
}
