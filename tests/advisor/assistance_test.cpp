/*
 * Follows the advisor from a condition or a formula type to the recommended diets and their
 * products. The first two tests write small lists of their own and queue keys with screen checks
 * between them; run() then plays the queue, so everything must be queued before it. The last test
 * leaves the screen out and puts every entry of the sample lists through the rules directly.
 */
#include "advisor/rules/assistance.h"
#include "advisor/rules/selection.h"
#include "tests/advisor/advisor_test.h"

namespace {

using assistance = advisor_test;

// Pads the code and name to 37 characters so that the diets begin at a fixed column, and ends the
// line with CR LF.
std::string line(const std::string& code_and_name, const std::string& rest)
{
    return padded(code_and_name, 37) + rest + "\r\n";
}

TEST_F(assistance, a_condition_leads_to_its_diets_each_under_its_own_line)
{
    // No condition below belongs to category 002, which brings up the message for an empty
    // category.
    write_bytes("ZEVSAD1.KPL", "001   Weight\n002   Empty\n");
    // Each line covers a case: Thin Cat has only a diet marked F, Stout has three diets, and
    // Aching belongs to a category that the first file does not list.
    write_bytes("ZEVSAD2.KPL", line("101   Thin Cat", "001   F FM    B end") +
                                   line("102   Stout", "001   B p/3   D KMK   C CML   X end") +
                                   line("103   Aching", "003     p/7   B"));
    enter_pet("c");
    keys("4", see(13, 1, "* Present Conditions:"), see(12, 36, " CATEGORIES ", 0x5F),
         see(14, 28, "Alphabetical Listing", 0x31));
    keys("4", see(13, 15, "THERE ARE NO DISEASE CONDITIONS FOR THIS CATEGORY"), KEY_ENTER,
         see(16, 28, "Empty", 0x31));
    // The alphabetical listing takes conditions of every category, so Aching appears, and ahead of
    // Stout although it comes later in the file. Thin Cat is missing because the pet is a dog.
    keys("2", see(13, 48, "Aching "), see(14, 48, "Stout "), see_no("Thin Cat"), KEY_ESC, "3",
         see(15, 28, "Weight", 0x70), "21");
    keys(see(11, 16, "For Stout"), see(13, 6, "p/3 Canine Reducing Diet (Dry)"),
         see(15, 6, "Canine Lean Adult   "));
    // Three diets leave row 16 blank, and 4 has no entry to pick. The 2 then picks the second
    // diet, which has no products.
    keys(see(16, 3, "    "), "42", see("NO PRODUCTS FOUND FOR THIS SELECTION"), KEY_ENTER);
    keys("1", see(12, 44, "Canine p/3 5 lb Bag"), see(14, 44, "    "), "12",
         see(10, 36, "Canine p/3 5 lb Bag"));
    keys(see_no("Present Conditions"), KEY_F3, see("CATEGORIES"), "31", KEY_ESC, see("DIETARY INDICATION"));
    run();
}

TEST_F(assistance, a_formula_type_leads_to_the_last_line_of_its_diet)
{
    // Two names share type 201, and NONE is a diet code that cannot be found, which brings up the
    // message further down.
    write_bytes("ZEVSAD4.KPL", line("201   Adult", "410   B p/2   B") +
                                   line("201   Again", "409   F FM    C") +
                                   line("202   Unknown", "410   B NONE  B"));
    enter_pet("f");
    keys("41", see(15, 1, "* Formula Types     :"), see(24, 39, "ENTER-Next"), see(21, 36, " Screen 1 of 2 "),
         "9");
    keys("1", see("THERE ARE NO DIETS INDICATED FOR THIS FORMULA TYPE"), KEY_ENTER, KEY_DOWN,
         see(24, 53, "F3-Previous"));
    // After the failed choice the advisor is back at the dietary indication, so the way in has to
    // be keyed again.
    keys("22", see("COULD NOT LOCATE RECOMMENDED DIET"), KEY_ENTER, see("DIETARY INDICATION"));
    keys("41", KEY_ENTER, "21", see(14, 44, "Feline Maint. Fish 14.25 oz"), see(15, 44, "    "), "1");
    keys("10", KEY_ENTER, KEY_TAB, see("Product Information For Feline Maintenance"));
    run();
}

TEST_F(assistance, every_diet_of_the_sample_catalogue_has_products)
{
    catalogue foods;
    load_records(foods.category_list, EVERY_RECORD);
    load_records(foods.product_list, EVERY_RECORD);
    for (const species kind : {species::canine, species::feline}) {
        // Each diet gets a new consultation, so nothing taken for one diet can help the next. The
        // list must both be built and hold something.
        const auto has_products = [&](const recommended_diet& diet, code<2> line_code) {
            consultation visit{.pet_species = kind, .from_assistance = true};
            take_diet(visit, diet, line_code, foods);
            record_list<product_record> products;
            return build_product_list(products, visit, foods) && !products.empty();
        };
        for (const assistance_line& condition :
             load_assistance_items(CONDITION_FILE, ALL_ENTRIES_CODE, kind)) {
            const std::vector<described_diet> diets = describe_diets(condition, kind, foods);
            // Without this check a condition with no diets would pass, since the loop below would
            // have nothing to test.
            EXPECT_FALSE(diets.empty()) << condition.assistance_name;
            for (const described_diet& described : diets)
                EXPECT_TRUE(has_products(described.diet, described.line_code)) << condition.assistance_name;
        }
        // A formula type line is judged by its first diet alone. The line code has to be looked
        // up, and value() throws if there is none, which also fails the test.
        for (const assistance_line& entry :
             load_assistance_items(FORMULA_TYPE_DIET_FILE, ALL_ENTRIES_CODE, kind))
            EXPECT_TRUE(
                has_products(entry.diets[0], find_diet_line_code(entry.diets[0].diet_code, foods).value()))
                << entry.assistance_name;
    }
}

} // namespace
