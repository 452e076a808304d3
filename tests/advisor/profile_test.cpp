/*
 * Checks the printed feeding profile and the rules that supply its wording. The fixture prints a
 * prepared consultation and compares the result with a stored page, so any change of layout or
 * text shows up there. The plain tests below it call the text functions directly and need no
 * printer or data files. Both start from sample_consultation, whose round figures make the
 * expected amounts easy to work out by hand.
 */
#include "advisor/reports/product_information_pages.h"
#include "advisor/reports/profile.h"
#include "advisor/rules/amount_text.h"
#include "advisor/rules/feeding_calculation.h"
#include "advisor/rules/paragraphs.h"
#include "advisor/rules/placeholders.h"
#include "common/print/printer_layer.h"
#include "tests/advisor/sample_consultation.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

using enum species;
using enum purpose;

// The second address line and the second telephone number are left empty.
const practice_settings ELM_CLINIC{"Elm Clinic", "1 Elm Street", "",    "Ashby, KS",
                                   "66044",      "1234",         "785", "555-0100"};

class profile : public console_test {
protected:
    profile()
    {
        install_printer();
        // A fixed date keeps the printed pages the same from day to day.
        write_bytes("ZEVDATE.KPL", "2026\n7\n4\n");
    }

    // Sets the weight as entered, not the calculation_weight that sample_consultation fills in.
    // Call it after visit has been assigned, as the assignment replaces everything.
    void weigh(double weight, mass_unit unit)
    {
        visit.current_weight = weight;
        visit.entered_weight_unit = unit;
    }

    // Without equivalence only the first text is empty. The other two stay filled, so the page
    // shows whether they are left out along with it.
    void name_category(const std::string& name, bool with_equivalence)
    {
        visit.current_category = {.category_name = name,
                                  .equivalence_text_1 = with_equivalence ? "One can" : "",
                                  .equivalence_text_2 = "1 cup",
                                  .equivalence_text_3 = "2 oz"};
    }

    // Call this last, because the feeding is calculated here from the visit as it stands. The
    // printer must be closed before the output is read. The client's name carries a percent sign
    // and quotes, which have to come out unchanged.
    void expect_page(const std::string& name, const practice_settings& practice)
    {
        visit.client_name = "Ann 100% \"Lee\"";
        visit.feeding = calculate_feeding(visit);
        ASSERT_TRUE(printer_open('D'));
        print_profile_copy(visit, practice);
        printer_close();
        EXPECT_EQ(printed_text(), bytes_of(PLENDA_SOURCE_DIR "/tests/advisor/pages/" + name + ".txt"));
    }

    consultation visit;
};

TEST_F(profile, a_therapeutic_range_under_a_full_letterhead)
{
    practice_settings practice = ELM_CLINIC;
    practice.address_line_2 = "Suite 2";
    practice.phone2_area = "785";
    practice.phone2_number = "555-0101";
    visit = sample_consultation("CU", canine, "p/3", 20, second, form::canned);
    visit.current_product.ounces_per_unit = 14.1;
    // The empty line in the middle shows how a gap in the advice is printed.
    visit.special_advice = {"No treats.", "", "Weigh weekly."};
    weigh(10, mass_unit::kilograms);
    name_category("Canine Reducing Diet", true);
    expect_page("therapeutic_range", practice);
}

TEST_F(profile, the_liquid_formula)
{
    // A kind of both gives the pet that sample_consultation makes for anything but a dog, the cat
    // MIA.
    visit = sample_consultation("CU", both, "p/1", 5, first, form::canned);
    visit.liquid_purpose = LIQUID_PURPOSES[1];
    weigh(12000, mass_unit::grams);
    expect_page("liquid", ELM_CLINIC);
}

TEST_F(profile, a_growing_puppy_without_a_letterhead)
{
    visit = sample_consultation("LU", canine, "CG", 12);
    visit.growth_months = "9";
    weigh(12.5, mass_unit::pounds);
    name_category("Canine Growth", false);
    expect_page("growth", {});
}

TEST_F(profile, a_nursing_cat)
{
    visit = sample_consultation("LU", feline, "FG", 9, second);
    name_category("Feline Growth", true);
    expect_page("nursing", {.practice_name = " Hidden"});
}

TEST_F(profile, a_kitten_on_the_preventive_line)
{
    visit = sample_consultation("AM", feline, "FKIT", 9);
    weigh(5000, mass_unit::grams);
    name_category("Kitten", true);
    expect_page("preventive", ELM_CLINIC);
}

TEST_F(profile, product_information_has_55_lines_a_page)
{
    ASSERT_TRUE(printer_open('D'));
    // One line more than a page holds: 55 lines, a page end, then the last line on a page of its
    // own. The text is a format directive and must be printed as it is.
    print_product_text_pages(record_list<product_text_record>(56, {.text_line = "%s"}));
    // An empty list still yields one page, with a blank line on it, which accounts for the end of
    // the expected text.
    print_product_text_pages({});
    printer_close();
    const std::string text = printed_text();
    EXPECT_EQ(count_of(text, "    %s\n"), 56);
    EXPECT_THAT(text, testing::EndsWith("    %s\n<page>\n    %s\n<page>\n\n<page>\n"));
}

TEST(paragraphs, the_formula_chooses_the_opening)
{
    // The formulas in the first string are separated by blanks and share the opening in the
    // second.
    const std::pair<std::string, std::string> cases[]{
        {"CM FM FADU CADU CCN", " Since you care"},
        {"CML FML CCL", " REX is in good"},
        {"CP CCA", " Because of REX's"},
        {"CS CGER", " As REX enters"},
        {"CPUP FKIT", " The period of"},
        {"p/2 CMX", " With REX's current"},
    };
    for (const auto& [formulas, opening] : cases) {
        for (const std::string& formula : split_words(formulas)) {
            const std::string text =
                main_paragraph_text(sample_consultation("LU", canine, code<5>{formula}, 1), {});
            EXPECT_THAT(text, StartsWith(opening));
            EXPECT_THAT(text, HasSubstr("this practice"));
        }
    }
    EXPECT_THAT(main_paragraph_text(sample_consultation("LU", feline, "FG", 1), {}), HasSubstr("Kittens"));
    // These two combinations have no main paragraph, and the answer is an empty text and not some
    // general wording.
    EXPECT_EQ(main_paragraph_text(sample_consultation("AM", canine, "CG", 1, second), {}), "");
    EXPECT_EQ(main_paragraph_text(sample_consultation("LU", both, "CG", 1), {}), "");
}

TEST(paragraphs, placeholders)
{
    consultation dog = sample_consultation("AM", canine, "CGER", 1);
    // A fraction with numerator zero is dropped, so 2 and 0/1 print as 2. In the cat's feeding
    // below, a whole number of zero is dropped too, which leaves 1/4 and 3/4.
    dog.feeding = {.low = {1, "1/2"}, .high = {2, "0/1"}, .unit_word = "cup"};
    consultation cat = sample_consultation("XX", feline, "FM", 1);
    cat.feeding = {.low = {0, "1/4"}, .high = {0, "3/4"}, .unit_word = "can"};
    // Each row holds the placeholder, then its text for the dog and for the cat. The last row
    // shows that case matters: in small letters the word for the pet's name is unknown and expands
    // to nothing.
    const std::array<std::string_view, 3> cases[]{
        {"<<CANFEL>>", "Canine", "Feline"},
        {"<<PUPKIT>>", "Puppy", "Kitten"},
        {"<<HisHer>>", "His", "Her"},
        {"<<HIMHER>>", "him", "her"},
        {"<<LUMAMB>>", "Ambrel", "Lumena"},
        {"<<LUMCUR>>", "Curalis Ambrel", ""},
        {"<<GROAMB>>", "Kitten", "Kitten"},
        {"<<MAINTAMB>>", "Feline Adult", "Feline Maintenance"},
        {"<<SENAMB>>", "Canine Geriatric", ""},
        {"<<CATEGORY>>", "CGER", "FM"},
        {"<<FEEDING>>", "1 1/2 - 2 cup(s)", "1/4 - 3/4 can(s)"},
        {"<<pet>>", "", ""},
    };
    for (const auto& [word, for_dog, for_cat] : cases) {
        EXPECT_EQ(expand_placeholder(word, dog, {}), for_dog);
        EXPECT_EQ(expand_placeholder(word, cat, {}), for_cat);
    }
    EXPECT_EQ(format_amount_text(cat, amount_form::long_form), "  1/4 - 3/4 can(s)");
    // The name takes the place of its placeholder and draws the separate period up to itself.
    // <<MONTHS>> stays as it stands here, and its period remains a word of its own that can wrap
    // to the next line.
    EXPECT_EQ(wrap_word_paragraph("Pat him <<PET>> . <<MONTHS>> .", {1, 12}, dog, {}),
              " Pat him \n REX.  \n <<MONTHS>> \n .  ");
}

TEST(paragraphs, the_preventive_plan_is_broken_by_the_length_of_the_name)
{
    // The words before the name take 40 characters. A name of 6 with " healthy." makes 55, which
    // still fits on the line, and so does a name of 15 without it. With 16 the line would reach
    // 56, so the name moves down as well.
    EXPECT_EQ(preventive_plan_advice("SIXSIX")[1], "Curalis Ambrel pay you $20 to help keep SIXSIX healthy.");
    EXPECT_EQ(preventive_plan_advice("FIFTEEN LETTERS")[2], "healthy.");
    EXPECT_EQ(preventive_plan_advice("SIXTEEN LETTERS.")[2], "SIXTEEN LETTERS. healthy.");
}

} // namespace
