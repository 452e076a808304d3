/*
 * Runs the cost comparison program on small product and competitor files written afresh for each
 * fixture test, and checks its screens, its printed pages and its hand-over to the next program.
 * Interactive tests queue keys mixed with see() checks and then start the program; request tests
 * pass a copy count, a product code and client words instead. Whole printed pages are compared
 * with text files kept beside the tests, so a change of layout or of a fixture figure has to be
 * made there too.
 */
#include "compare/comparative_costs.h"
#include "compare/rules/costs.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"

#include <cmath>
#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// 20 dollars for 20 pounds is 1 dollar a pound. Two cups of 4 ounces are half a pound, so a day
// costs 0.50 and a year 183.
const product_record DOG_BAG{"LU", species::canine, "CM", "D1", "Dog Bag", form::dry, 20, 370, 4, 20, 2};
const product_record CAT_CANS{"AM", species::both, "FADU", "4821K", "Cat Cans", form::canned,
                              24,   180,           5.5,    12,      1.5};

class comparative_costs : public console_test {
protected:
    comparative_costs()
    {
        install_printer();
        add(DOG_BAG);
        add(CAT_CANS);
        // The last field names the product that replaces this one. OLD leads to D1 in one step,
        // but OLDER needs two, and a request follows just one.
        add(product_record{"LU", species::canine, "CM", "OLD", "Old Bag", form::dry, 1, 1, 1, 1, 1, "D1"});
        add(product_record{"LU", species::canine, "CM", "OLDER", "Older Bag", form::dry, 1, 1, 1, 1, 1,
                           "OLD"});
        add(product_record{"CU", species::both, "p/1", "L", "Liquid", form::canned});
        add(competitor_record{pet::dog, form::dry, "Rival Kibble", 20, 13.99, 2.3, 0.34, 124});
        add(competitor_record{pet::cat, form::canned, "Rival Tin", 5.5, 0.49, 2, 0.98, 358});
        // This dry dog food carries an N and gets no row: 100% Crunch, stored after it, is
        // expected on row 10, the second of the table.
        add(competitor_record{pet::dog, form::dry, "Left Out", 1, 1, 1, 1, 1, 'N'});
        add(competitor_record{pet::dog, form::dry, "100% Crunch", 4, 5.99, 1.9, 0.64, 234});
    }

    template <typename Record>
    static void add(const Record& record, int times = 1)
    {
        // The file is rewritten with the new record at its end, so records are stored in the order
        // of the add() calls.
        for (int i = 0; i < times; ++i)
            write_bytes(Record::FILE_NAME, bytes_of(Record::FILE_NAME) + encode_record(record));
    }

    static void run(const std::vector<std::string>& arguments = {})
    {
        EXPECT_EQ(comparative_costs_main(arguments), 0);
    }
    static std::string page(const std::string& name)
    {
        return bytes_of(PLENDA_SOURCE_DIR "/tests/compare/pages/" + name + ".txt");
    }
};

TEST(cost_arithmetic, rounding_and_damaged_figures)
{
    // Half a cent rounds away from zero on both sides, and a figure too large to be money becomes
    // 0.
    for (const auto& [dollars, rounded] :
         {std::pair{0.005, 0.01}, {0.00499, 0.0}, {0.745, 0.75}, {-0.005, -0.01}, {1e300, 0.0}})
        EXPECT_DOUBLE_EQ(round_to_cents(dollars), rounded);
    // A year has 365 days: 0.75 a day gives 273.75, so 274. For 2e7 the 7.3 billion would not fit
    // a 32-bit integer, and 0 is expected.
    for (const auto& [daily, yearly] : {std::pair{0.5, 183}, {0.75, 274}, {0.0, 0}, {0.01, 4}, {2e7, 0}})
        EXPECT_EQ(yearly_feeding_cost(daily), yearly);

    product_record product = DOG_BAG;
    // A negative count is a weight in ounces: 20 dollars for 40 ounces is 0.50 an ounce, and 8
    // ounces a day cost 4.00.
    product.package_count = -40;
    EXPECT_DOUBLE_EQ(costs_of(product, form::dry).daily_cost, 4);
    product.package_count = 0;
    EXPECT_EQ(costs_of(product, form::canned).unit_price, 0);
    // INT32_MIN has no positive counterpart in 32 bits, so it cannot simply be negated like the
    // -40 above.
    product.package_count = INT32_MIN;
    product.retail_price = std::nan("");
    for (const form food_form : {form::dry, form::canned})
        EXPECT_EQ(costs_of(product, food_form).yearly_cost, 0);
}

// In the cat row 1.75 cans at 0.50 make 0.875, shown as 0.88. The year is taken from the rounded
// figure: 0.88 times 365 gives 321, where 0.875 would give 319.
TEST_F(comparative_costs, the_table_its_footnotes_and_its_report)
{
    install_settings();
    keys("x", "d", see(10, 17, "Dog", 0x5F), KEY_ESC, see_no("Canned"), "22", see(10, 43, "1  Dog Bag"),
         see_no("Old"), "21");
    keys(see(3, 25, " COMPARISON OF DRY DOG FOODS ", 0x5F), see(7, 32, "(lbs.)     ($)    (cups / Day)"));
    keys(see(10, 3, "100% Crunch                    4.00     5.99       1.90         0.64    234"));
    keys(see(12, 3, "Dog Bag                                20.00       2.00         0.50    183"));
    keys(KEY_F1, see(5, 3, "1.  A 10 lb. cat"), KEY_ESC, see(24, 2, "F1 - Footnotes"), see("100% Crunch"),
         "p");
    // On the screen this product has a set amount for a cat: 1.75 cans at 50 cents.
    keys("cc", see_no("Liquid"), "1", see(7, 32, "(oz.)      ($)    (cans / Day)"),
         see(11, 43, "0.50       1.75         0.88    321"));
    keys(KEY_ESC, "cd", see("NO COMPARABLE PRODUCTS FOUND"), KEY_ENTER, KEY_ESC);
    run();
    EXPECT_EQ(printed_text(), page("dry_dog"));
    EXPECT_THAT(programs.calls, ElementsAre("BWLMAIN.exe [bwlmain.exe] [main]"));
}

TEST_F(comparative_costs, long_lists_page_and_the_table_holds_eleven_competitors)
{
    add(DOG_BAG, 8);
    // Two rivals of the fixture and these ten make twelve, one more than rows 9 to 19 can hold.
    // Infinite or huge figures are shown as 0.00.
    add(competitor_record{pet::dog, form::dry, "More", HUGE_VAL, 1e300}, 10);
    keys("dd", see(24, 38, "ENTER-Next"), "9", KEY_UP, KEY_DOWN, KEY_ENTER, see(19, 50, " Screen 2 of 2 "),
         see(11, 43, "    "));
    keys(see(24, 53, "F3-Previous"), "21", see(19, 3, "More"), see(19, 32, "  0.00     0.00"),
         see(20, 3, "    "), see(21, 3, "Dog Bag"));
    run_until_waiting([] { run(); });
}

TEST_F(comparative_costs, a_request_prints_its_copies_and_hands_the_client_back)
{
    run({"2", "4821K", "Ann  O'Lee", "100%s "});
    EXPECT_EQ(printed_text(), page("canned_cat") + page("canned_cat"));
    run({"1", "OLD", "SPACE"});
    EXPECT_THAT(printed_text(), HasSubstr("Dog Bag"));
    run({"none", "D1"});
    EXPECT_EQ(printed_text(), "");
    EXPECT_THAT(programs.calls, ElementsAre("BWL245.exe [bwl245.exe] [Ann O'Lee 100%s]",
                                            "BWL245.exe [bwl245.exe] [SPACE]", "BWL245.exe [bwl245.exe] []"));
}

TEST_F(comparative_costs, every_failure_has_its_message)
{
    for (const std::vector<std::string>& request :
         {std::vector<std::string>{"1"}, {"1", "NOPE"}, {"1", "OLDER"}}) {
        keys(see("COULD NOT LOCATE VESK'S PRODUCT"), KEY_ENTER);
        run(request);
    }
    std::filesystem::remove("bwlprt.pdb");
    keys(see("PRINTER DATABASE NOT FOUND"), KEY_ENTER, see("PRINTER DATABASE NOT FOUND"), KEY_ENTER);
    run({"2", "D1"});
    keys("dd1", KEY_ENTER, see("PRINTER DATABASE NOT FOUND"), KEY_ENTER,
         [] { std::filesystem::remove("ZEVDCOMP.KPL"); });
    keys("dd1", see("COULD NOT LOCATE COMPARATIVE INFORMATION"), KEY_ENTER, KEY_ESC);
    run();
    keys(see("COMPARATIVE INFORMATION"), KEY_ENTER, see("COULD NOT LOCATE COMPARATIVE PRODUCTS"), KEY_ENTER);
    run({"1", "D1"});

    // The fixture stores five products of 96 bytes, so this size singles out the buffer for the
    // whole product file. Another product in the fixture changes the number.
    fail_next_allocation_of(5 * 96 + 1);
    keys("dd", see("COULD NOT ALLOCATE MEMORY"), KEY_ENTER, [] { std::filesystem::remove("ZEVDPROD.KPL"); });
    keys("dd", see("COULD NOT OPEN PRODUCT FILE - ZEVDPROD.KPL"), KEY_ENTER, KEY_ESC);
    run();
    // Failed runs hand over too: three requests in the loop and the four runs after it make seven
    // calls.
    EXPECT_THAT(programs.calls, testing::SizeIs(7));
}

} // namespace
