/*
 * Runs the retail price editor on a product file in a scratch directory and compares the file's
 * bytes afterwards. Each test writes ZEVDPROD.KPL, queues keys mixed with screen checks, and only
 * then calls retail_prices_main, because the script is worked off while the program waits for
 * keys. A step that the program leaves unused fails the test when the fixture is destroyed.
 */
#include "common/data/product_record.h"
#include "prices/retail_prices.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"

#include <cmath>

namespace {

class price_editor : public console_test {
protected:
    // The bytes that nobody reads are not zero, and the file ends in part of a record.
    static std::string product_file(const std::vector<double>& prices)
    {
        std::string bytes;
        for (const double price : prices) {
            // With records of 96 bytes the length so far gives the number: 0 / 96 + 1 is Food 1
            // and 1344 / 96 + 1 is Food 15.
            const std::string name = "Food " + std::to_string(bytes.size() / 96 + 1);
            bytes += encode_record(product_record{.product_name = name, .retail_price = price})
                         .replace(15, 5, "spare");
        }
        return bytes + "tail";
    }
};

TEST_F(price_editor, pages_and_saves_only_the_changed_prices)
{
    install_settings();
    // A save that rounded every price to cents would change the bytes of rows nobody touched.
    std::vector<double> prices(16, 21.9); // not the same double as 2190 x 0.01
    write_bytes("ZEVDPROD.KPL", product_file(prices));
    keys(see(2, 27, " Change BWL Retail Prices ", 0x5F),
         see(20, 12, padded("Food 15", 44) + "   21.90", 0x71));
    keys(KEY_UP, KEY_TAB, KEY_F1, see_cursor(6, 59), KEY_ENTER, KEY_HOME, "450");
    // Fifteen products fill rows 6 to 20. From Food 2 in row 7, thirteen steps reach row 20 and
    // the fourteenth turns to Food 16 on screen 2.
    console.script.insert(console.script.end(), 14, KEY_DOWN);
    keys(see(21, 31, "  Screen 2 of 2  "), see(6, 12, "Food 16"), see(7, 12, blanks(52)), KEY_F3,
         see_cursor(20, 59));
    keys(see(7, 56, "    4.50"), KEY_ENTER, "3200", KEY_ENTER);
    EXPECT_EQ(retail_prices_main(), 255);

    prices[1] = 4.5;
    prices[15] = 32;
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), product_file(prices));
    EXPECT_THAT(programs.calls, testing::ElementsAre("bwlmain.exe [bwlmain.exe] [util]"));
}

TEST_F(price_editor, damaged_prices_stay_in_their_column_and_in_the_file)
{
    // Neither 1e300 nor a NaN fits the eight places of the field, which therefore stays empty.
    const std::string before = product_file({5, 1e300, std::nan(""), 6});
    write_bytes("ZEVDPROD.KPL", before);
    keys(see(7, 55, " _____.__ "), see(8, 55, " _____.__ "), KEY_DOWN, KEY_DOWN, KEY_DOWN);
    // The 9 stands at Food 4 in row 9 without an Enter, so Esc drops it.
    keys(see(7, 55, " _____.__ "), see(8, 55, " _____.__ "), "9", KEY_ESC);
    retail_prices_main();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), before);
}

TEST_F(price_editor, a_row_shows_the_price_that_will_be_saved)
{
    install_settings();
    write_bytes("ZEVDPROD.KPL", product_file({0, 31.5, 123456.78, -4.5, -4.5, 1}));
    for (const key_code key : {KEY_TAB, KEY_F1})
        keys("1999", key, see(6, 55, "     0.00"));
    keys("5", see(6, 55, "     0.05"), KEY_ENTER);
    // Up and F3 drop the typed 45.99 and leave the cursor in row 6, so the Enter brings it back to
    // row 7.
    for (const key_code key : {KEY_UP, KEY_F3})
        keys("4599", key, see(7, 55, "    31.50"), KEY_ENTER);
    keys(KEY_ENTER, "0", KEY_ENTER, see(8, 55, " ____0.00"));
    keys(KEY_HOME, see(9, 55, " ", 0x71), "500", KEY_ENTER, see(9, 55, " ____5.00"));
    keys(KEY_CTRL_END, KEY_BACKSPACE, KEY_BACKSPACE, KEY_BACKSPACE, "600", KEY_ENTER,
         see(10, 55, " ____6.00"), KEY_ESC);
    retail_prices_main();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), product_file({0.05, 31.5, 0, 5, 6, 1}));
}

TEST_F(price_editor, a_changed_price_goes_into_its_own_record_of_the_file_as_it_is_now)
{
    const auto food = [](const char* code, const char* name, double price) {
        return encode_record(
            product_record{.product_code = code, .product_name = name, .retail_price = price});
    };
    // A code that stands once identifies its product even under a new name. When it stands twice
    // the name decides, so the new price of twin must not go to a once twin is gone.
    const std::string a = food("1", "A", 1), b = food("2", "B", 2), c = food("3", "C", 3),
                      twin = food("1", "Twin", 2);
    // The second product of `loaded` is given a price of 9.
    const struct {
        const char* what;
        std::string loaded, meanwhile, saved;
    } cases[]{
        {"another price changed", a + b, food("1", "A", 7) + b, food("1", "A", 7) + food("2", "B", 9)},
        {"moved and renamed", a + b, c + a + food("2", "New", 4), c + a + food("2", "New", 9)},
        {"gone", a + b, a + c, a + c},
        {"the same record twice", a + a + a, a + a + a, a + food("1", "A", 9) + a},
        {"a code twice, moved", a + twin, twin + a, food("1", "Twin", 9) + a},
        {"a code twice, then gone", a + twin, a, a},
    };
    for (const auto& row : cases) {
        write_bytes("ZEVDPROD.KPL", row.loaded);
        // The first step runs at the first wait, when the list is already loaded, so the save
        // meets the changed file. Enter then leads to the second product.
        keys([&] { write_bytes("ZEVDPROD.KPL", row.meanwhile); }, KEY_ENTER, "9", KEY_ENTER);
        // With two products the last Enter has ended the editor; a third leaves it waiting.
        if (row.loaded.size() > 2 * product_record::SIZE)
            keys(KEY_ESC);
        retail_prices_main();
        EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), row.saved) << row.what;
    }
}

TEST_F(price_editor, a_file_that_has_gone_is_missed_only_when_a_price_was_changed)
{
    const auto remove_file = [] { std::remove("ZEVDPROD.KPL"); };
    write_bytes("ZEVDPROD.KPL", product_file({5, 6}));
    // The price goes from 5 to 9 and back, so nothing differs in the end and no message appears.
    keys(remove_file, "9", KEY_ENTER, KEY_UP, "5", KEY_ENTER, KEY_ESC);
    retail_prices_main();
    EXPECT_THAT(files_in("."), testing::IsEmpty());

    write_bytes("ZEVDPROD.KPL", product_file({5, 6}));
    keys(remove_file, "9", KEY_ENTER, KEY_ESC, see(23, 15, " Error Opening Product File"), KEY_ENTER);
    retail_prices_main();
    EXPECT_THAT(files_in("."), testing::IsEmpty());
}

TEST_F(price_editor, a_failed_write_is_shown_and_leaves_the_old_file)
{
    const std::string before = product_file({5, 6});
    write_bytes("ZEVDPROD.KPL", before);
    keys("9", KEY_ENTER, KEY_ESC, see(23, 15, " Error Opening Product File, Contact ZEV Support "),
         KEY_ENTER);
    const disk_full_after full{100};
    retail_prices_main();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), before);
}

TEST_F(price_editor, a_missing_empty_or_too_large_file)
{
    keys(see(20, 15, " Cannot Find ZEVDPROD.KPL File"), KEY_ENTER);
    retail_prices_main();
    EXPECT_THAT(files_in("."), testing::IsEmpty());

    write_bytes("ZEVDPROD.KPL", "");
    retail_prices_main();
    EXPECT_TRUE(shows(21, 31, "  Screen 1 of 0  "));

    write_bytes("ZEVDPROD.KPL", product_file({1, 2, 3}));
    // The size has to match exactly: the list for three records is one block.
    fail_next_allocation_of(3 * sizeof(product_record));
    keys(see(20, 15, " Error Loading List for ZEVDPROD.KPL"), KEY_ENTER);
    retail_prices_main();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), product_file({1, 2, 3}));
}

} // namespace
