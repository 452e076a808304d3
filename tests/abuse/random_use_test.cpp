// Seeded random keys through every program, on sound data and on damaged data.
// PLENDA_RANDOM_KEYS sets how many keys each program gets; the short run is the default.

#include "advisor/feeding_advisor.h"
#include "common/data/practice_settings.h"
#include "common/data/product_record.h"
#include "compare/comparative_costs.h"
#include "install/installer.h"
#include "menu/menus.h"
#include "platform/console_kit/console_kit.h"
#include "platform/dos/environment.h"
#include "platform/printer_kit/printer_kit.h"
#include "prices/retail_prices.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"
#include "tests/rig/random_keys.h"

#include <filesystem>
#include <map>

namespace {

// Keys are dealt out in sittings of this size, so the default 10000 keys make ten.
constexpr int KEYS_PER_SITTING = 1000;

// One program under test: the name labels its tests, and start runs it inside the test process.
struct program {
    const char* name;
    std::function<void()> start;
    // Random keys alone seldom get far, so each sitting opens with some part of one of these.
    std::vector<std::string> ways_in;
    // Text that must turn up in the printer output by the end; null where no printing is demanded.
    const char* gets_to_print = nullptr;
};

const program PROGRAMS[]{
    {"advisor",
     [] { feeding_advisor_main({}); },
     {"\r\rcm\r32\r140\r\r\r\ry\r\t\ry\r\ry\r\r", "\r\rff500\r2111215\r\r\r\ry\r\t\rn\rn\r",
      "\r\rcm\r3111\r9\r\ry\r\t\rn\rn\r", "\r\rff\r43111\t", "\r\rcm\r41111", "\r\rff\r2114\r\r\ry\r\t\r"},
     "To Summarize"},
    {"menu",
     [] { menu_main({}); },
     {"u\r2\r\r\r\r\r\r\r\r\r\r\r\r", "u\r3\r\r\ry\r\r", "u\r4\r", "u\r5\r", "u\r6\r", "3\r"}},
    {"compare",
     [] {
         // Both runs draw on the same queue, so the second gets the keys that the first left over.
         comparative_costs_main({});
         comparative_costs_main(std::vector<std::string>{"1", "3158", "Ann"});
     },
     {"dd1\r", "cc\r2\r"},
     "Recommended Product"},
    {"prices", [] { retail_prices_main(); }, {std::string(40, '\r')}},
    {"installer", [] { install_main(); }, {"\r\r\r\r\ry\r\rn\r\r"}},
};

class random_use : public console_test, public testing::WithParamInterface<program> {
protected:
    random_use()
    {
        install_sample_data();
        install_printer();
        install_settings();
        // Taken after the installing above, so this holds every file as the programs first find
        // it. The tests compare with these bytes and restore from them.
        for (const std::string& name : files_in("."))
            sound_files[name] = bytes_of(name);
    }

    static int sittings()
    {
        // A setting below 1000 divides to 0 and is raised to one sitting.
        return std::max(
            leading_number(get_variable("PLENDA_RANDOM_KEYS").value_or("10000")) / KEYS_PER_SITTING, 1);
    }

    // The program is started again whenever it ends, until the keys are used up.
    void sit(const std::string& way_in, int random_keys)
    {
        // The whole queue is filled before the program starts: the way in, the random keys, and
        // last an action that throws.
        keys(way_in);
        for (int i = 0; i < random_keys; ++i)
            keys(random_key(random));
        // This exception is the only way out of the endless loop below.
        keys([] { throw out_of_keys{}; });
        try {
            // A program may have changed the current directory, so it is set back before each new
            // start.
            for (;; std::filesystem::current_path(directory())) {
                reset_user_interface();
                GetParam().start();
                // Taking a key here makes the queue run down on every pass; without it a program
                // that ends at once would be restarted forever.
                console_kit_get_key(); // a program may end without having asked for any
            }
        } catch (const out_of_keys&) {
            // The exception can strike in the middle of a print job, so the printer kit is shut
            // down before the next sitting.
            printer_kit_abort();
            std::filesystem::current_path(directory());
        }
    }

    std::string any_way_in()
    {
        const std::string& way = GetParam().ways_in[random() % GetParam().ways_in.size()];
        // The length is drawn from twice the size, so about half of the sittings get the whole way
        // in. For six characters the draw is 0 to 11, and 6 or more takes them all.
        return way.substr(0, random() % (2 * way.size()));
    }

    // Sets every price to zero in a copy, so that two product files can be compared in all their
    // other bytes. Each price is checked for its range before it is lost.
    static std::string without_prices(std::string products)
    {
        for (std::size_t index = 0; index < record_count<product_record>(products); ++index) {
            const double price = decode_record<product_record>(products, index).retail_price;
            EXPECT_TRUE(price >= 0 && price < 100000) << price;
            store_retail_price(products, index, 0);
        }
        return products;
    }

    // The fixed seed makes each run of a test draw the same numbers.
    std::mt19937 random{2};
    std::map<std::string, std::string> sound_files;
};

TEST_P(random_use, never_faults_and_leaves_the_files_well_formed)
{
    testing::internal::CaptureStdout();
    for (int sitting = 0; sitting < sittings(); ++sitting) {
        // Without the settings file the fields have their hot keys and the calculator.
        if (sitting % 4 == 3)
            std::filesystem::remove("ZEVDSET.KPL");
        sit(any_way_in(), KEYS_PER_SITTING);
        // The settings file may still be absent after a sitting without it, and the checks below
        // need one.
        if (!practice_settings_file_exists())
            install_settings();
        // Whatever the keys changed, the settings file must keep its length of 169 bytes and its
        // 13 line ends.
        EXPECT_EQ(bytes_of("ZEVDSET.KPL").size(), 169U);
        EXPECT_EQ(count_of(bytes_of("ZEVDSET.KPL"), "\n"), 13);
    }
    testing::internal::GetCapturedStdout();

    if (GetParam().gets_to_print) {
        EXPECT_GT(count_of(bytes_of("lpt1.prn"), GetParam().gets_to_print), 0);
    }
    // Prices are the one thing in the product file that keys may change.
    EXPECT_EQ(without_prices(bytes_of("ZEVDPROD.KPL")), without_prices(sound_files["ZEVDPROD.KPL"]));
    // The product file was compared above and the settings file is checked after each sitting; all
    // others must be byte for byte as installed.
    for (const auto& [name, bytes] : sound_files)
        EXPECT_TRUE(name == "ZEVDPROD.KPL" || name == "ZEVDSET.KPL" || bytes_of(name) == bytes) << name;
}

// Damages one file at a time and plays every way in on it. It sets no expectation of its own on
// the results: the programs have only to come through.
TEST_P(random_use, survives_each_file_missing_empty_cut_short_or_scrambled)
{
    testing::internal::CaptureStdout();
    for (int round = 0; round < std::max(sittings() / 10, 1); ++round) {
        for (const auto& [name, bytes] : sound_files) {
            std::string scrambled = bytes;
            // Changes up to one byte in twelve, as a place may be drawn twice. The new byte is one
            // of the seven in the literal, counting its closing zero. About half of the time a
            // random number is mixed in by exclusive or, which can make it any byte.
            for (std::size_t i = 0; i < bytes.size() / 12; ++i)
                scrambled[random() % bytes.size()] =
                    "\0\x7F\xFF\x1b%\n"[random() % 7] ^ static_cast<char>(random() % 2 * random());
            // The four cases in order: no file, an empty one, one cut at a random length, and the
            // scrambled one.
            for (const std::optional<std::string>& damaged : {std::optional<std::string>{},
                                                              {""},
                                                              {bytes.substr(0, random() % bytes.size())},
                                                              {scrambled}}) {
                // Removed first, so that the case without a value really leaves no file.
                std::filesystem::remove(name);
                if (damaged)
                    write_bytes(name, *damaged);
                // Here each way in is played in full, unlike the random cuts of the other test.
                for (const std::string& way_in : GetParam().ways_in)
                    sit(way_in, 20);
            }
            // The sound bytes go back before the next file is damaged, so the faults do not add
            // up.
            write_bytes(name, bytes);
        }
    }
    testing::internal::GetCapturedStdout();
}

// The program's name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(each, random_use, testing::ValuesIn(PROGRAMS),
                         [](const auto& test) { return test.param.name; });

} // namespace
