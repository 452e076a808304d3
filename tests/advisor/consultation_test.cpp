/*
 * Plays whole feeding consultations through the advisor and checks the screens, the data files and
 * the programs it starts. A test queues a script with keys, where typed text, key codes, screen
 * checks and lambdas stand in the order they are to happen, and then run or feeding_advisor_main
 * works through it. Nothing in the script takes effect before that call, so files and faults
 * needed from the start are set up outside keys, and those that must come later go in as lambdas.
 * The expected figures depend on the sample data files unless a test writes its own records.
 */
#include "common/data/category_record.h"
#include "common/data/product_record.h"
#include "tests/advisor/advisor_test.h"

#include <filesystem>

using testing::ElementsAre;

namespace {

using consultation_steps = advisor_test;

// Given to see as the last argument when a check covers the screen attribute as well as the text,
// which is how a highlighted choice is told from its neighbours.
constexpr int TITLE = 0x5F, BOX = 0x71;

TEST_F(consultation_steps, the_pet_fields_go_forward_and_back)
{
    keys(see(1, 2, "Elm Clinic", BOX), see(24, 2, "Enter Client Name   "), "Ann", KEY_ENTER, "x", KEY_F1,
         "tom", KEY_ENTER);
    keys(KEY_RIGHT, see(5, 65, " Feline ", TITLE), see(5, 50, " Canine ", 0x1F), KEY_DOWN, "F", "1000",
         KEY_F1);
    // The last two digits typed are decimals, so 1000 means 10.00, and choosing kilograms adds the
    // weight in pounds: 10 x 2.2046 = 22.05.
    keys(see(7, 67, "_____.__"), "1000", KEY_ENTER, "2", see(7, 67, "___10.00 kgs."),
         see(8, 68, " (22.05 lbs.)"));
    keys(see(9, 30, " DIETARY INDICATION ", TITLE), KEY_F3, KEY_ESC);

    // Leaving the consultation keeps the client's name for the next pet, while the pet's name and
    // weight start empty again.
    keys(see(5, 16, "Ann_"), see(7, 16, "____"), see(7, 67, "_____.__      "), "max", KEY_ENTER, "f", KEY_UP,
         KEY_UP);
    keys(KEY_F3, see_cursor(5, 16), KEY_ENTER, see(7, 16, "MAX_"), KEY_ENTER, see(5, 65, " Feline ", TITLE),
         KEY_ESC);
    keys(see(5, 65, " Feline ", 0x1F), KEY_ESC, see(5, 16, "____"), KEY_ESC);
    // This script escapes all the way out, which hands over to bwlmain.exe with the one argument
    // main. Tests that end in run expect no such call.
    EXPECT_EQ(feeding_advisor_main({}), 255);
    EXPECT_THAT(programs.calls, ElementsAre("bwlmain.exe [bwlmain.exe] [main]"));
}

TEST_F(consultation_steps, a_name_on_the_command_line_is_not_asked_for)
{
    // The arguments are joined with single blanks, the double blank inside the second one shrinks
    // to one, and the result is cut after 32 characters, at "ta". The %n must reach the screen as
    // plain text and not act as a format.
    keys(see(5, 16, "JOHN 100%n \"SMITH\" and a long ta "), see_cursor(7, 16));
    run({"JOHN", "100%n  \"SMITH\"", "and a long tail"});
    // SPACE stands for an empty name: the field stays blank, yet the cursor still goes straight to
    // the pet's name. Esc leads from there to the client's name.
    keys(see(5, 16, "____"), see_cursor(7, 16), KEY_ESC, see_cursor(5, 16));
    run({"SPACE"});
}

TEST_F(consultation_steps, a_dog_gets_a_range_that_can_be_overridden)
{
    enter_forty_pound_dog();
    keys(see(10, 21, "Product Name:  Canine Maintenance 20 lb Bag"), see(12, 21, "Ideal Weight (in lbs.): "));
    keys(see(13, 21, "Retail Price Per Bag:             ___21.90"), KEY_ENTER);
    // 1161 kcal: 2.20 to 3.14 cups.
    keys(see(16, 21, "Cups To Feed Per Day:       02 1/4 -  3  1/4"),
         see(17, 21, "Days Bag  Will Last:           28  -  41  ", BOX));
    // Cost follows the rounded amounts and not the exact ones. At about 24 cents a cup, 2 1/4 cups
    // cost 0.54 and 3 1/4 cost 0.78, where 2.20 and 3.14 would give 0.53 and 0.75.
    keys(see(18, 21, "Cost To Feed Per Day:     $  0.54  -  0.78 ", BOX));
    // An amount is typed as two digits for the whole, then numerator and denominator. 0233 would
    // be 2 3/3, which is refused and gives way to the old 2 1/4, and an amount of zero keeps the
    // cursor in the field.
    keys("0233", KEY_ENTER, see(16, 49, "02 1/4"), "0000", KEY_ENTER, see_cursor(16, 49), "0200", KEY_ENTER);
    keys(see(16, 49, "02 0/0", BOX), see(17, 59, "46 "), see(18, 50, "0.48  -"), "0412", KEY_ENTER);
    // Days run the other way from amounts: the low amount of 2 cups sets the 46 days on the right,
    // and the high one of 4 1/2 sets the 20 on the left.
    keys(see(17, 52, "20  -  46"), see(18, 59, "1.08"), see(21, 18, "Do You Wish to Print a Profile?"));
    // From the print question, F3 passes back over the two amounts to the price. The amounts' part
    // of the screen must be empty by then, and each further step clears the field it leaves.
    keys(
        KEY_F3, KEY_F3, KEY_F3,
        [&] {
            EXPECT_TRUE(is_blank({14, 1, 22, 80}));
        },
        KEY_F3, see_no("Retail Price"));
    keys(KEY_F3, see_no("Product Name"), see(10, 12, " LUMENAS ", TITLE), KEY_ESC, see("DIETARY INDICATION"));
    run();
}

TEST_F(consultation_steps, a_cat_has_one_amount_and_a_purpose)
{
    enter_pet("f");
    keys("13", see(13, 6, "p/2 Feline Kidney Diet", BOX), see(14, 6, "p/3 Feline Reducing Diet", TITLE), "1");
    keys(see(19, 54, "Weight Loss", BOX), KEY_ESC, see(12, 44, "Feline p/3 14.25 oz Cans", BOX), "12");
    keys(see(11, 21, "Purpose:       Weight Loss"), KEY_ENTER, see_cursor(12, 55), "8", KEY_ENTER, KEY_ENTER);
    // With a single amount only the right-hand field is used, so the cursor skips the low one.
    keys(see_cursor(16, 59), see(16, 21, "Cans To Feed Per Day:                 00 1/2"),
         see(17, 26, "Case"));
    // The case holds 12 cans: 24 days at half a can, 12 days at a whole one.
    keys(see(17, 59, "24"), "0100", KEY_ENTER, see(17, 52, "       12"), see(18, 59, "1.55"), KEY_ESC);
    keys(see("DIETARY INDICATION"), see_no("Per Day"));
    run();
}

TEST_F(consultation_steps, the_liquid_formula_is_fed_in_milliliters)
{
    enter_pet("c");
    keys("111", see(16, 49, " PURPOSE OF DIET ", TITLE), KEY_F1, see(20, 30, "1-800-555-0142."), KEY_ENTER,
         "2");
    // The 40 is the weight in pounds. Milliliters are shown as whole numbers, but cans are rounded
    // up to the next half, 2.7 to 3 and 3.4 to 3 1/2, and the cost follows: 3 x 1.95 = 5.85.
    keys(see(11, 21, "Purpose:       Surgery, Sepsis"), "40", KEY_ENTER,
         see(13, 21, "Retail Price Per Case:"), KEY_ENTER);
    // 614 kcal, in cans of 8 oz. at $1.95: 2.7 and 3.4 cans.
    keys(see(16, 46, "00614       - 00768"), see(17, 46, "3           - 3 1/2"),
         see(18, 44, "$ 5.85        - 6.83"));
    // The 9 overtypes the first digit of 00768, and F3 leaves the field without accepting it, so
    // the old figure is back when the cursor returns.
    keys(KEY_HOME, "300", KEY_ENTER, see(16, 46, "00300", BOX), see(17, 46, "1 1/2 "), "9", KEY_F3,
         see(16, 60, "90768"));
    keys(KEY_ENTER, see(16, 60, "00768"), KEY_ENTER, "n", KEY_ENTER, "y", KEY_ENTER);
    // Comparative data is refused for this product on the screen, so no program may be started for
    // it.
    keys(see(15, 20, "  available for Curalis p/1.  ", 0x4F), KEY_ENTER, see_cursor(7, 16));
    run();
    EXPECT_THAT(programs.calls, testing::IsEmpty());
}

TEST_F(consultation_steps, growth_formulas_get_advice_instead_of_amounts)
{
    keys(KEY_ENTER, KEY_ENTER, "cm", "1290", KEY_ENTER, KEY_ENTER, "3111",
         see(21, 40, "Age to feed Canine Growth:  12 Months"));
    keys(KEY_ESC, see(18, 54, "Puppy", BOX), "1", KEY_HOME, "9", KEY_ENTER,
         see(12, 21, "Present Weight (in lbs.): "));
    // The weight entered as 12.90 is offered without its decimals, as 12 and not 13.
    keys(see(12, 55, "12_"), KEY_ENTER, KEY_ENTER, see(17, 5, "Growth until the puppy reaches 9  months"));
    // Growth formulas have no amounts to confirm, so the price leads straight to the print
    // question, and one F3 leads back to the price.
    keys(see_cursor(21, 59), KEY_F3, see(24, 3, "Enter Price"), KEY_ESC, "3112", see(12, 21, "Ideal Weight"));
    keys("30", KEY_ENTER, KEY_ENTER,
         see(17, 7, "Pregnant or nursing dogs should be fed free choice until weaning."));
    keys("n", KEY_ENTER, "y", KEY_ENTER, see(14, 15, "Pregnant and Nursing females"), KEY_ENTER);
    keys(KEY_ENTER, "ff", KEY_ENTER, "3111", "3", KEY_ENTER, KEY_ENTER,
         see(16, 7, "Feed kittens free choice"));
    run();
}

TEST_F(consultation_steps, lists_and_the_product_information_page)
{
    enter_pet("c");
    keys("1", see(20, 10, "  Screen 1 of 2  ", TITLE), see(24, 24, "ENTER-Next Screen          F1-Help"),
         KEY_F3, KEY_TAB, "+");
    keys(see(24, 24, "F1-Help          F3-Previous Screen"), see(14, 4, "      "), KEY_ENTER, "3",
         see_no("AVAILABLE"), KEY_UP);
    keys("2", see(17, 50, "  Screen 1 of 2  "), KEY_TAB,
         see(1, 16, " Product Information For p/2 Canine Kidney Diet ", TITLE));
    // A blank turns the page as Enter does, and the last screen no longer offers a next one.
    keys(see(3, 4, "Curalis p/2 Canine Kidney Diet"), see(24, 2, "ENTER-Next Screen      "), " ", "5");
    keys(see(22, 33, "  Screen 2 of 2  "), see(24, 2, blanks(34) + "F3-Previous Screen"), KEY_ENTER, KEY_ESC);
    // The file goes away only after its text has been shown once, so the second Tab proves that
    // the text is read again for each request.
    keys(
        see(24, 3, "Enter Choice       F1 for Help"), [] { std::filesystem::remove("ZEVDTEXT.KPL"); },
        KEY_TAB);
    keys(see(21, 25, "   Information Not Available   ", TITLE), KEY_ENTER, see_no("Not Available"));
    run();
}

TEST_F(consultation_steps, only_a_changed_price_is_written_and_nothing_but_its_bytes)
{
    // 2190 x 0.01 is not the double nearest 21.9, and the odd tail is no record.
    const std::string before = bytes_of("ZEVDPROD.KPL") + "tail";
    write_bytes("ZEVDPROD.KPL", before);
    enter_forty_pound_dog();
    // Enter alone accepts the price on display, and the lambda looks at the file at that very
    // moment, before the new price is typed.
    keys(
        KEY_ENTER, [&] { EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), before); }, KEY_F3, KEY_HOME, "3200", KEY_ENTER);
    keys(see(18, 59, "1.14"), KEY_ESC, "32", KEY_ENTER, "140", KEY_ENTER, see(13, 58, "32.00"));
    run();
    std::string expected = before;
    // These are the eight bytes of 32.0 as a little-endian double, 72 bytes from the start of the
    // match. The length must be given, since the text begins with zero bytes.
    expected.replace(before.find("LUCANCM   3126 ") + 72, 8, {"\0\0\0\0\0\0\x40\x40", 8});
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), expected);
}

TEST_F(consultation_steps, a_price_too_large_for_the_field_is_replaced_only_by_a_typed_one)
{
    // Keeps its own copy of the file as it was at the start, so each call sets one price in
    // otherwise untouched bytes.
    const auto priced = [sample = bytes_of("ZEVDPROD.KPL")](double price) {
        return std::string{sample}.replace(sample.find("LUCANCM   3126 ") + 72, 8, to_little_endian(price));
    };
    write_bytes("ZEVDPROD.KPL", priced(123456.78));
    // The field has room for five digits before the point, so 123456.78 cannot be shown whole.
    // Enter by itself must leave it stored, while a typed 0 counts as a price and replaces it.
    for (const auto& [typed, stored] : {std::pair{"", 123456.78}, {"0", 0}}) {
        enter_forty_pound_dog();
        keys(typed, KEY_ENTER);
        run();
        EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), priced(stored));
    }
}

TEST_F(consultation_steps, a_price_that_cannot_be_written_holds_for_this_consultation_only)
{
    const std::string before = bytes_of("ZEVDPROD.KPL");
    enter_forty_pound_dog();
    keys(KEY_HOME, "3200", KEY_ENTER, see(21, 15, " Error Opening Product File, Contact ZEV Support ", 0x4F),
         KEY_ENTER);
    // The new price is used for the cost, but choosing the product again brings back the stored
    // 21.90.
    keys(see(18, 59, "1.14"), KEY_ESC, "32", KEY_ENTER, "140", KEY_ENTER, see(13, 58, "21.90"));
    const disk_full_after full{4000};
    run();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), before);
}

TEST_F(consultation_steps, an_amount_too_large_for_the_field_stands_unless_a_new_one_is_typed)
{
    // The name holds a format directive and an escape sequence, and both must appear on the screen
    // as ordinary characters.
    write_bytes("ZEVDCAT.KPL", encode_record(category_record{"CU", species::both, "p/5", "50%s \x1b[2J"}));
    // 690.5 kcal make 120.08 cans.
    write_bytes("ZEVDPROD.KPL", encode_record(product_record{"CU", species::both, "p/5", "1", "Thin",
                                                             form::canned, 240, 5.75, 1, 10}));
    enter_pet("c");
    keys("1", see(12, 6, "50%s \x1b[2J"), "11", "20", KEY_ENTER, KEY_ENTER, see(16, 59, "120    "),
         KEY_ENTER);
    // Enter keeps the 120 although the field takes only two digits for the whole. With 240 cans at
    // $10, 120 a day last 2 days, and 60 a day last 4 and cost 2.50.
    keys(see_cursor(21, 59), see(16, 59, "120    "), see(17, 59, "2 "), KEY_F3, "60", KEY_ENTER);
    keys(see(16, 59, "60 0/0 "), see(17, 59, "4 "), see(18, 59, "2.50"));
    run();
}

TEST_F(consultation_steps, long_figures_neither_lose_a_digit_nor_leave_one_behind)
{
    // Writes one category and one product and queues the keys up to the amounts. It does not call
    // run, so the caller adds its own keys first.
    const auto choose = [&](int cans, double kcal, double price) {
        write_bytes("ZEVDCAT.KPL", encode_record(category_record{"CU", species::canine, "p/7", "Bland"}));
        write_bytes("ZEVDPROD.KPL", encode_record(product_record{"CU", species::canine, "p/7", "1", "Can",
                                                                 form::canned, cans, kcal, 1, price}));
        enter_pet("c");
        keys("111", "20", KEY_ENTER, KEY_ENTER);
    };
    // 690.5 kcal make 1 to 1 1/3 cans, at $1000 each.
    choose(12, 500, 12000);
    // A third counts as 0.33 in the cost, hence 1330.00 for 1 1/3 cans. The character after the
    // figures must survive even the widest ones.
    keys("0200", KEY_ENTER, see(18, 47, "$  2000.00 -1330.00  \xBA"), "9900", KEY_ENTER,
         see(18, 59, "99000.00 "));
    keys(KEY_F3, KEY_F3, "1100", KEY_ENTER, see(18, 47, "$ 11000.00 -99000.00 "), KEY_F3, "0014", KEY_ENTER);
    // After 11000.00 and 99000.00, the shorter figures must leave no old digit on the line.
    keys("0012", KEY_ENTER, see(18, 47, "$  250.00 - 500.00   \xBA"));
    run();

    // Here 1098.46 to 1569.23 cans, 4000 to a case.
    choose(4000, 0.44, 40);
    keys(see(16, 49, "1098 1/2- 1569 1/4 "), "0014", KEY_ENTER, see(16, 49, "00 1/4 -  1569"), "0014",
         KEY_ENTER);
    // 4000 cans at a quarter a day last 16000 days. At 10 and 20 a day they last 400 and 200, and
    // the digits beyond must be gone.
    keys(see(16, 59, "00 1/4   "), see(17, 52, "16000- 16000"), KEY_F3, KEY_F3, "1000", KEY_ENTER, "2000",
         KEY_ENTER);
    keys(see(17, 52, "200 -  400  "));
    run();
}

TEST_F(consultation_steps, data_files_that_are_missing_empty_or_too_large)
{
    std::filesystem::remove("ZEVSAD3.KPL");
    enter_pet("c");
    keys("4", see(20, 10, "  Screen 1 of 0  "), "1", KEY_ENTER, see_no("AVAILABLE"));
    run();

    // The loader is made to fail by the size of its request, one byte more than the file. A change
    // in how it reserves memory would let this fault miss its mark.
    fail_next_allocation_of(std::filesystem::file_size("ZEVDPROD.KPL") + 1);
    keys(see(20, 15, " Error Loading List for ZEVDPROD.KPL", 0x4F), KEY_ENTER);
    feeding_advisor_main({});

    // The empty category file raises no message of its own: the one expected box names the product
    // file.
    write_bytes("ZEVDCAT.KPL", "");
    std::filesystem::remove("ZEVDPROD.KPL");
    keys(see(20, 15, " Cannot Open File: ZEVDPROD.KPL", 0x4F), see(21, 32, "Contact ZEV Support"), KEY_ENTER);
    feeding_advisor_main({});
    EXPECT_THAT(programs.calls, testing::SizeIs(2));
}

TEST_F(consultation_steps, a_box_without_memory_leads_back_to_the_dietary_indication)
{
    enter_pet("c");
    // The lambda takes a copy of area because it runs inside run, when the loop and its variables
    // are gone. Arming the fault just before the keys that open the box keeps earlier boxes
    // unaffected.
    for (const auto& [area, way_there] : {std::pair{rectangle{10, 2, 21, 38}, "3"}, {{10, 39, 18, 78}, "32"}})
        keys([area = area] { fail_next_save_of(area); }, way_there, acknowledge_no_memory(),
             see("DIETARY INDICATION"));
    run();
}

} // namespace
