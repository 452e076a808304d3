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
    std::vector<double> prices(16, 21.9); // not the same double as 2190 x 0.01
    write_bytes("ZEVDPROD.KPL", product_file(prices));
    keys(see(2, 27, " Change BWL Retail Prices ", 0x5F),
         see(20, 12, padded("Food 15", 44) + "   21.90", 0x71));
    keys(KEY_UP, KEY_TAB, KEY_F1, see_cursor(6, 59), KEY_ENTER, KEY_HOME, "450");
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
    const std::string before = product_file({5, 1e300, std::nan(""), 6});
    write_bytes("ZEVDPROD.KPL", before);
    keys(see(7, 55, " _____.__ "), see(8, 55, " _____.__ "), KEY_DOWN, KEY_DOWN, KEY_DOWN, "9", KEY_ESC);
    retail_prices_main();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), before);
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
    fail_next_allocation_of(3 * sizeof(product_record));
    keys(see(20, 15, " Error Loading List for ZEVDPROD.KPL"), KEY_ENTER);
    retail_prices_main();
    EXPECT_EQ(bytes_of("ZEVDPROD.KPL"), product_file({1, 2, 3}));
}

} // namespace
