/*
 * Prints the report from top to bottom: practice header, introduction, title, competitor rows, the
 * recommended product and the footnotes. The order matters, because each part relies on where the
 * one before it left the print line. Bold and underline are held by local objects, so a style
 * covers what is printed within their scope. Both kinds of row share print_costs, which keeps
 * their figures in the same columns.
 */
#include "compare/reports/cost_report.h"

#include "common/print/printer_layer.h"
#include "compare/reports/report_texts.h"
#include "compare/rules/costs.h"
#include "platform/support/formatted.h"

namespace {

constexpr int TABLE_WIDTH = 79;

bool is_given(const std::string& text)
{
    // A field that starts with a blank counts as not filled in, even if something follows the
    // blank.
    return !text.empty() && !text.starts_with(' ');
}

void print_practice_header(const practice_settings& practice)
{
    // Without a printable name, none of the address or phone lines are printed either, only blank
    // lines.
    if (!has_printable_name(practice)) {
        printer_newlines(4);
        return;
    }
    const bold_print bold;
    printer_printf_centered(PRINTED_LINE_WIDTH, "%s\n", practice.practice_name.c_str());
    printer_printf_centered(PRINTED_LINE_WIDTH, "%s\n", practice.address_line_1.c_str());
    if (is_given(practice.address_line_2))
        printer_printf_centered(PRINTED_LINE_WIDTH, "%s\n", practice.address_line_2.c_str());

    // The precision cuts and the width pads, so the code always takes five characters; an
    // extension of 1234 then makes it 62704-1234.
    std::string city_line = formatted("%s  %-5.5s", practice.city_state.c_str(), practice.zip_code.c_str());
    if (is_given(practice.zip_extension))
        city_line += formatted("-%-4.4s", practice.zip_extension.c_str());
    printer_print_centered(PRINTED_LINE_WIDTH, city_line);
    printer_newline();
    printer_printf_centered(PRINTED_LINE_WIDTH, "%-3.3s-%-8.8s\n", practice.phone_area.c_str(),
                            practice.phone_number.c_str());
    // No newline here: print_cost_introduction starts with its own.
    printer_printf_centered(PRINTED_LINE_WIDTH, "%-3.3s-%-8.8s", practice.phone2_area.c_str(),
                            practice.phone2_number.c_str());
}

void print_heading(int indent, std::string_view heading)
{
    // The indent goes out before underlining begins, so the rule runs under the words only.
    printer_repeat_char(indent, ' ');
    const underlined_print underlined;
    const bold_print bold;
    printer_print(heading);
}

void print_comparison_title(const comparison& compared)
{
    const std::string title =
        formatted("Leading %s %s Food Cost Comparisons", compared.is_canned() ? "Canned" : "Dry",
                  compared.for_cat() ? "Cat" : "Dog");
    // The canned cat title has 40 characters, so its indent is half the line width less 20.
    print_heading(PRINTED_LINE_WIDTH / 2 - length_of(title) / 2, title);
}

void print_underlined_line(std::string_view text)
{
    const underlined_print underlined;
    // Padding carries the underline across the whole table, so an empty text draws a plain rule.
    printer_print(padded(text, TABLE_WIDTH) + '\n');
}

void print_comparison_columns(const comparison& compared)
{
    const bool canned = compared.is_canned();
    printer_newlines(2);
    print_underlined_line("");
    printer_printf("Product                        Package    Cost   %s to Feed    Cost    Cost\n",
                   canned ? "Cans" : "Cups");
    printer_printf("                                 Size    of %s   %s   Per Day Per Year\n",
                   canned ? "Can" : "Bag", compared.reference_pet());
    print_underlined_line(canned ? "(canned)                         (oz)             (cans/day)"
                                 : "(dry)                            (lb)             (cups/day)   (cents)");
}

void print_costs(const product_costs& costs, bool canned)
{
    printer_printf(" $%5.2f    %6.2f      ", costs.unit_price, costs.daily_amount);
    // Both forms take nine characters, which keeps the yearly cost in its column. Only the canned
    // figure has a dollar sign; the dry heading gives cents.
    if (canned)
        printer_printf(" $%5.2f  ", costs.daily_cost);
    else
        printer_printf("%6.2f   ", costs.daily_cost);
    printer_printf("  $%3d", costs.yearly_cost);
}

void print_competitor_rows(const comparison& compared)
{
    print_comparison_columns(compared);
    for (const competitor_record& rival : compared.competitor_table) {
        std::optional<underlined_print> closing_rule;
        // Compares addresses, not contents, so only the last row is underlined, even if two rows
        // are alike. The optional is destroyed at the end of the pass, after the row is printed.
        // With an empty table the loop never runs, and back() is not called.
        if (&rival == &compared.competitor_table.back())
            closing_rule.emplace();
        printer_printf("\n%-30.30s %6.2f   ", rival.competitor_name.c_str(), rival.package_size);
        print_costs(costs_of(rival), compared.is_canned());
        // The row so far has 40 characters up to the costs and 38 in them; this blank makes 79,
        // the table's width, so the closing underline matches the other rules.
        printer_print(" ");
    }
}

void print_recommended_heading(const product_record& product)
{
    printer_newlines(3);
    print_heading(31, "Recommended Product");
    // Only the first character of the line code decides, and anything but Lumena's prints as
    // Curalis.
    printer_printf("\nVesk's %s\n", product.line_code[0] == LUMENA_LINE[0] ? "Lumena" : "Curalis");
}

void print_product_row(const comparison& compared)
{
    print_recommended_heading(compared.product);
    const underlined_print underlined;
    // The blanks take the place of the package size in a competitor's row.
    printer_printf("%-30.30s          ", compared.product.product_name.c_str());
    print_costs(costs_of(compared.product, compared.chosen_form), compared.is_canned());
}

} // namespace

void print_cost_report(const comparison& compared, const practice_settings& practice)
{
    print_practice_header(practice);
    print_cost_introduction();
    print_comparison_title(compared);
    print_competitor_rows(compared);
    print_product_row(compared);
    print_cost_footnotes(compared);
}
