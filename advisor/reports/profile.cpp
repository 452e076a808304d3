/*
 * Builds the one-page profile from top to bottom: date and letterhead, client and pet, main
 * paragraph, summary, advice, and the canned and dry rule. print_profile_copy fixes the order, and
 * since the text goes straight to the printer, that order is the layout. Parts that may be
 * missing, such as letterhead lines or special advice, are made up with blank lines to keep the
 * later parts in place.
 */
#include "advisor/reports/profile.h"

#include "advisor/reports/profile_advice.h"
#include "advisor/reports/profile_summary.h"
#include "advisor/rules/paragraphs.h"
#include "common/data/dates.h"
#include "common/print/printer_layer.h"
#include "platform/support/formatted.h"

namespace {

constexpr int LETTERHEAD_LINES = 6;
constexpr int PET_COLUMN = 46;

void print_date_line()
{
    const short_date today = get_today();
    const compressed_print compressed;
    // In compressed print the line comes to 132 columns: 11 for the date, 112 blanks and 9 for the
    // page number.
    printer_printf("%3.3s %02d %04d", month_abbrev(today.month), today.day, today.year + 1900);
    printer_repeat_char(112, ' ');
    printer_print("PAGE:   1\n");
}

// Gives the number of lines printed.
int print_letterhead(const practice_settings& practice)
{
    int lines = 0;
    const auto print_centered_line = [&](const std::string& text) {
        printer_print_centered(PRINTED_LINE_WIDTH, text);
        printer_newline();
        ++lines;
    };
    const auto print_telephone = [&](const std::string& area, const std::string& number) {
        // 34 blanks before the 12 characters of the number centre it on 80 columns.
        printer_printf("%34s%-3.3s-%-8.8s\n", "", area.c_str(), number.c_str());
        ++lines;
    };

    print_centered_line(practice.practice_name);
    print_centered_line(practice.address_line_1);
    if (!practice.address_line_2.empty())
        print_centered_line(practice.address_line_2);
    print_centered_line(formatted("%s  %-5.5s", practice.city_state.c_str(), practice.zip_code.c_str()));
    print_telephone(practice.phone_area, practice.phone_number);
    if (!practice.phone2_area.empty())
        print_telephone(practice.phone2_area, practice.phone2_number);
    return lines;
}

// Always of one height, so that the rest of the page keeps its place.
void print_profile_header(const practice_settings& practice)
{
    print_date_line();
    const int lines = has_printable_name(practice) ? print_letterhead(practice) : 0;
    // The letterhead has at most six lines, which leaves one line feed here; a practice with no
    // printable name gets seven. Another letterhead line would need a larger LETTERHEAD_LINES.
    printer_newlines(LETTERHEAD_LINES - lines + 1);
}

void print_weight(double weight, mass_unit unit)
{
    const std::string abbreviation{
        weight_unit_abbreviation(unit == mass_unit::none ? mass_unit::pounds : unit)};
    printer_printf("%*sWt  (%s)  : %-4.2f", PET_COLUMN, "", abbreviation.c_str(), weight);
    if (unit == mass_unit::pounds)
        return;
    // A weight that cannot be converted counts as 0, and then no pounds are printed.
    const double pounds = convert_weight(unit, mass_unit::pounds, weight).value_or(0);
    // Large figures put the pounds on a line of their own: 10000 g is followed by (22.05 lbs.)
    // below it, while 5 kg has (11.02 lbs.) on the same line.
    if ((unit == mass_unit::grams && weight > 9999.99) || (unit == mass_unit::kilograms && pounds > 999.99))
        printer_printf("\n%59s(%-4.2f lbs.)", "", pounds);
    else if (pounds != 0)
        printer_printf(" (%2.2f lbs.)", pounds);
}

void print_pet_block(const consultation& visit)
{
    // The label's 13 characters, the name's 30 and 3 blanks make 46, the PET_COLUMN at which the
    // lines below begin.
    printer_printf("Client Name: %-30.30s   Pet's Name  : %-20.20s\n", visit.client_name.c_str(),
                   visit.pet_name.c_str());
    printer_printf("%*sSpecies     : %s\n", PET_COLUMN, "", visit.is_dog() ? "CANINE" : "FELINE");
    printer_printf("%*sSex         : %-6.6s\n", PET_COLUMN, "",
                   visit.pet_sex == sex::male ? "MALE" : "FEMALE");
    print_weight(visit.current_weight, visit.entered_weight_unit);
    printer_newlines(2);
    printer_repeat_char(PRINTED_LINE_WIDTH, '-');
    printer_newline();
}

void print_main_paragraph(const consultation& visit, const practice_settings& practice)
{
    printer_print(main_paragraph_text(visit, practice));
    printer_newlines(2);
}

void print_special_advice(const std::array<std::string, 3>& lines)
{
    // Six line feeds match the height of the printed block: one heading, three lines, of which
    // some may be blank, and two line feeds.
    if (std::ranges::all_of(lines, &std::string::empty)) {
        printer_newlines(6);
        return;
    }
    {
        const bold_print bold;
        printer_print(" Special Advice/Cautions:\n");
    }
    for (const std::string& line : lines)
        printer_printf("     %-70.70s\n", line.c_str());
    printer_newlines(2);
}

} // namespace

void print_profile_copy(const consultation& visit, const practice_settings& practice)
{
    print_profile_header(practice);
    print_pet_block(visit);
    print_main_paragraph(visit, practice);
    print_summary(visit, practice);
    print_weight_note(visit);
    print_feeding_advice(visit);
    print_special_advice(visit.special_advice);
    // The rule is built around this text, so a category without it gets no such section.
    if (!visit.current_category.equivalence_text_1.empty())
        print_canned_dry_rule(visit);
    printer_form_feed();
}
