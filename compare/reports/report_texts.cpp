/*
 * Holds the fixed wording around the cost table and prints it in compressed type. The introduction
 * sets two arrays side by side as columns; the footnotes branch on canned or dry, and both
 * branches share the note on price sources. Sentences run on from one print call to the next, with
 * line breaks written into the strings, so a changed word can mean moving a break in the call
 * after it.
 */
#include "compare/reports/report_texts.h"

#include "common/data/brand.h"
#include "common/print/printer_layer.h"

namespace {

// Reads down to its end and then goes on at the top of RIGHT_COLUMN. An entry over 64 characters
// would push its right-hand neighbour out of line, since the format pads but does not cut.
constexpr const char* LEFT_COLUMN[]{
    "Selecting the right pet food can often be confusing because",
    "there are so many choices available.  These choices range",
    "from \"all purpose\" foods to therapeutic products which are",
    "formulated to aid in the management of specific illnesses.",
    "To be sure, the price you pay for pet foods can vary almost",
    "as much as the number of brands available.  However, the",
    "proper way to determine feeding costs is not just to look",
    "at the package price.  This can be a misleading way to",
};

// The empty last entry gives this array the eight entries of LEFT_COLUMN, whose length alone
// drives the loop over both.
constexpr const char* RIGHT_COLUMN[]{
    "evaluate differences from one pet food to another.  Instead,",
    "it is more accurate to note the daily and yearly feeding costs.",
    "The latter method takes into account the recommended amount to",
    "feed each day, as well as the purchase price.  (Notable",
    "exceptions to this manner of comparison are the higher fiber",
    "formulas.  That's because they are usually given in larger",
    "feeding portions to control hunger while meeting caloric needs.)",
    "",
};

void print_price_source(char footnote)
{
    // The letter is passed in because this note is C under the canned table and A under the dry
    // one.
    printer_printf("\n%c. Grocery store brands based on retail prices from %s in %s on %s.", footnote,
                   PRICE_STORE, PRICE_PLACE, PRICE_DATE);
    // Ends without a newline, so that the dry notes can add a sentence on the same line.
    printer_print("\n   Prices do not include sales tax.  Prices may vary in your area.");
}

void print_canned_footnotes(bool for_cat)
{
    printer_print(
        "\nA. Various flavors are available for the grocery products listed above."
        "\nB. The sizes listed above are representative of the individual products.  Some products are "
        "available in more than one size.  The"
        "\n   Vesk's diet product shown is the closest comparable size available.");
    print_price_source('C');
    // Both versions stop in mid-sentence, at "calculated off of", and the next call finishes it
    // for either species.
    printer_print(for_cat ? "\nD. Many cat food manufacturers list feeding instructions for a 6-8 lb. cat.  "
                            "Amount to feed a 10-lb cat/day is calculated off of"
                          : "\nD. Many dog food manufacturers list feeding instructions for a 20 lb. dog.  "
                            "Amount to feed a 20-lb dog/day is calculated off of");
    printer_print(
        "\n   label feeding instructions.  Numbers rounded to the nearest 0.1 can/day.  Cost/Day rounded "
        "to the nearest penny and"
        "\n   Cost/Year rounded to the nearest dollar.  Vesk's diet feeding instructions are based on "
        "guidelines from ");
    // The line ends before the name's last word.
    std::string company = COMPANY_NAME;
    // The last blank becomes a line break and an indent of three, so "Acme Pet Foods" would print
    // "Acme Pet" and put "Foods" on the next line. The name must contain a blank: without one
    // rfind gives npos, and replace throws.
    printer_print(company.replace(company.rfind(' '), 1, "\n   "));
    printer_print(
        "  Amount to feed instructions are only recommendations and should be adjusted accordingly.");
}

void print_dry_footnotes(bool for_cat)
{
    print_price_source('A');
    // Carries on the line that print_price_source left open.
    printer_print("  The Vesk's diet product shown is the closest comparable"
                  "\n   size available.");
    // The sentence goes on in the next call, which starts with the line break.
    printer_printf(
        "\nB. Cups per day are based on label feeding instructions for an average %s.  Vesk's diet "
        "feeding instructions are based on",
        for_cat ? "cat (7-10 lbs)" : "20-lb dog");
    printer_printf(
        "\n   guidelines from %s  Amount to feed instructions are only recommendations and should be "
        "adjusted"
        "\n   accordingly.",
        COMPANY_NAME);
    printer_print(
        "\nC. Yearly costs are estimated by multiplying the daily cost by 365 days.  Totals are rounded "
        "to the nearest whole dollar.");
}

} // namespace

void print_cost_introduction()
{
    // The two columns together are far wider than the 79 characters of the table. The object ends
    // with the function, so the title that follows is not compressed.
    const compressed_print compressed;
    printer_newline();
    for (std::size_t line = 0; line < std::size(LEFT_COLUMN); ++line)
        printer_printf("\n%-64s%s", LEFT_COLUMN[line], RIGHT_COLUMN[line]);
    printer_print("\n"
                  "\nBased on many factors that include a food's nutritional value and price, it is our "
                  "professional opinion that the Vesk's product"
                  "\nrecommended below is the best choice for you and your pet.");
    printer_newlines(3);
}

void print_cost_footnotes(const comparison& compared)
{
    // Covers the notes printed by the functions called below, which set no type of their own.
    const compressed_print compressed;
    printer_newlines(2);
    if (compared.is_canned())
        print_canned_footnotes(compared.for_cat());
    else
        print_dry_footnotes(compared.for_cat());
}
