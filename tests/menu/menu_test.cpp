/*
 * Tests the main menu, the utilities menu and their setup screens by scripted keys, and compares
 * the settings file and the recorded program calls with what the keys should cause. A script can
 * also hold functions, which run between two keys and change files or the environment while a
 * screen is open. Settings are thirteen fixed-width lines, so the expected file contents depend on
 * widths as well as on values. The last test runs the real helper programs and reads their output
 * from the printer file.
 */
#include "common/print/printer_table.h"
#include "menu/menus.h"
#include "platform/support/text.h"
#include "tests/rig/console_test.h"
#include "tests/rig/printing.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class menu : public console_test {
protected:
    menu() { install_printer(); }

    void run(const std::string& word)
    {
        // A test may run the menu more than once in one process, so what the previous run left in
        // the interface has to be cleared. The script may end inside a menu, hence the run until
        // the program waits.
        reset_user_interface();
        run_until_waiting([&] { menu_main(std::vector{word}); });
    }
};

// A word counts if it begins with a known one in small letters: "mainly" and "utility" do, while
// "MAIN" differs in case and "uti" is too short. Words that do not count lead to the main menu
// after the banner pause.
TEST_F(menu, start_words_are_compared_by_prefix_and_case)
{
    const struct {
        const char* word;
        const char* title;
        bool banner;
        std::size_t hand_overs = 0;
    } cases[]{{"", "VERSION 1.0", true},
              {"MAIN", "VERSION 1.0", true},
              {"uti", "VERSION 1.0", true},
              {"mainly", "VERSION 1.0", false},
              {"utility", "PLENDA UTILITIES", false},
              {"bwlx", "VERSION 1.0", false, 1}};
    // The recorded calls are not cleared between cases, so the one that hands over has to stay
    // last.
    for (const auto& [word, title, banner, hand_overs] : cases) {
        console.paused = {};
        run(word);
        EXPECT_TRUE(mentions(title));
        EXPECT_EQ(console.paused.count() > 0, banner) << word;
        EXPECT_EQ(programs.calls.size(), hand_overs);
    }
}

TEST_F(menu, choices_hand_over_or_show_information_and_esc_leaves_the_banner)
{
    install_settings();
    keys(see(1, 2, "Elm Clinic", 0x71), see(13, 25, "30 ... Vesk's Product Storage & Handling", 0x1F));
    // Many of these entries lead nowhere; the whole script causes just the four calls listed at
    // the end. The "u" opens the utilities, whose entry 6 the next check looks for.
    for (const char* entry : {"01", "4", "UU", "1U", "", "1", "10", "2", "u", "7", "x", "1"})
        keys(entry, KEY_ENTER);
    keys(see(17, 25, "6 ... Print Mode Preference"), KEY_ESC, KEY_F1, see(19, 4, "1-800-555-0143."), KEY_F1,
         "x");
    keys("3", KEY_ENTER, see(8, 8, "Vesk's products should"), KEY_ESC, "30", KEY_ENTER, "x",
         see(21, 6, "rodents."), "x", KEY_ESC);
    EXPECT_EQ(menu_main(std::vector<std::string>{"main"}), 0);
    EXPECT_TRUE(shows(22, 29, "VESK'S PLENDA SOFTWARE"));
    EXPECT_THAT(programs.calls, ElementsAre("BWL245.exe [bwl245.exe]", "BWL245.exe [bwl245.exe]",
                                            "BWL247.exe [bwl247.exe]", "BWL244.exe [bwl244.exe]"));
}

TEST_F(menu, the_first_practice_setup)
{
    // F3 steps back and drops what was typed in the field it leaves: "gone" never reaches the
    // file, and the third line stays blank.
    keys("2", KEY_ENTER, see(17, 41, "___-___-____"), KEY_F3, "Oak Vets", KEY_ENTER, "2 Oak Rd", KEY_ENTER,
         "gone", KEY_F3);
    keys(see(24, 2, "Enter Practice Address                F3 - Previous                ESC to Exit"),
         see(10, 41, "2 Oak Rd_"));
    // The x is not accepted, so five digits fill columns 41 to 45. The cursor then skips a column
    // and waits at 47.
    keys(KEY_ENTER, see(11, 41, "____"), KEY_ENTER, "Ashby", KEY_ENTER, "6604x4", see_cursor(15, 47),
         KEY_ENTER);
    keys("7855550100", KEY_ENTER, KEY_ENTER, KEY_ENTER, see(20, 17, " ENTER TO CONFIRM SETUP"), "x",
         see(1, 2, "Oak Vets"));
    run("util");
    // Preferences not chosen yet are zero bytes, so the length 4 is given explicitly; without it
    // the string would end at the first zero.
    EXPECT_EQ(bytes_of("ZEVDSET.KPL"), padded("Oak Vets", 30) + '\n' + padded("2 Oak Rd", 30) + '\n' +
                                           blanks(30) + '\n' + padded("Ashby", 30) +
                                           "\n66044\n    \n785\n555-0100\n   \n        \n0  \n" +
                                           std::string("\0\n\0\n", 4));
}

// Three screens are left by Esc with something typed, and the print mode is confirmed unchanged.
// The file has to stay the same byte for byte.
TEST_F(menu, an_abandoned_edit_is_never_stored)
{
    install_settings();
    const std::string before = bytes_of("ZEVDSET.KPL");
    keys("2", KEY_ENTER, see(8, 41, "Elm Clinic_"), see(17, 41, "785-555-0100"), see(18, 41, "___-___-____"),
         "Typo", KEY_ESC);
    keys("4", KEY_ENTER, see(19, 59, "C"), "m", KEY_ESC, "5", KEY_ENTER, "1", KEY_ENTER, KEY_ESC, "6",
         KEY_ENTER, KEY_ENTER);
    run("util");
    EXPECT_EQ(bytes_of("ZEVDSET.KPL"), before);
}

TEST_F(menu, preferences_are_written_and_the_display_changes_at_once)
{
    install_settings();
    // The choices on rows 10 to 12 are stored as 1 to 3, and the arrows wrap around at both ends.
    // In "42" the 4 is not a choice and is ignored, so the 2 moves the cursor to row 11.
    keys("5", KEY_ENTER, see(12, 48, "POUNDS", 0x5F), KEY_DOWN, see(10, 48, "GRAMS", 0x5F), KEY_UP, "42",
         see_cursor(11, 60));
    keys(KEY_ENTER, KEY_ENTER, "6", KEY_ENTER, see(19, 59, "N"), "x", KEY_ENTER, see(19, 59, "N"), "y",
         KEY_ENTER);
    keys("4", KEY_ENTER, "x", KEY_ENTER, see(19, 59, "_"), "m", KEY_ENTER,
         see(7, 25, "1 ... Vesk's Retail Prices", 0x07));
    run("util");
    // The letter stored for the print mode is not the one typed: the answer "y" is kept as N.
    EXPECT_THAT(bytes_of("ZEVDSET.KPL"), EndsWith("\n2  \nM\nN\n"));
}

// A screen may write only the fields changed on it and has to take the others from the file as it
// is when saving. In the last step the name is passed by Enter, so Ash from outside survives,
// while the address typed here replaces the old one.
TEST_F(menu, what_another_program_has_saved_meanwhile_is_kept)
{
    install_settings();
    const auto saved_elsewhere = [](const std::string& edit) {
        // The function runs long after this call has returned, so it needs its own copy of the
        // edit.
        return [=] { shell("sed -i '" + edit + "' ZEVDSET.KPL"); };
    };
    keys("4", KEY_ENTER, saved_elsewhere("1s/Elm/Oak/"), "m", KEY_ENTER, see(1, 2, "Oak Clinic"));
    keys("6", KEY_ENTER, saved_elsewhere("11s/3/1/"), "y", KEY_ENTER);
    keys("5", KEY_ENTER, see_cursor(10, 60), saved_elsewhere("5s/.*/12345/"), "2", KEY_ENTER, KEY_ENTER);
    keys("2", KEY_ENTER, saved_elsewhere("1s/Oak/Ash/; 12s/M/C/"), KEY_ENTER, KEY_HOME, "9 New Rd");
    console.script.insert(console.script.end(), 10, KEY_ENTER);
    run("util");
    EXPECT_THAT(bytes_of("ZEVDSET.KPL"),
                testing::MatchesRegex("Ash Clinic +\n9 New Rd +\n.*\n12345\n.*\n2  \nC\nN\n"));
}

TEST_F(menu, settings_that_cannot_be_read_are_not_overwritten)
{
    install_settings();
    const std::string before = bytes_of("ZEVDSET.KPL");
    // The file can be written but not read, so a program that skipped the failed read could still
    // destroy it. The directory is opened up for the user without root rights.
    shell("chmod 777 .; chmod 222 ZEVDSET.KPL");
    keys("6", KEY_ENTER, "y", KEY_ENTER, see("COULD NOT CREATE HOSPITAL INFORMATION"), KEY_ENTER);
    {
        // Permission bits do not stop root. The block ends before chmod and the comparison, which
        // need the former rights back.
        const without_root_rights ordinary_user;
        run("util");
    }
    shell("chmod 644 ZEVDSET.KPL");
    EXPECT_EQ(bytes_of("ZEVDSET.KPL"), before);
}

TEST_F(menu, the_printer_setup_pages_confirms_saves_and_tests)
{
    keys("3", KEY_ENTER, KEY_UP, KEY_PAGE_DOWN, KEY_ENTER, see(18, 49, "\x19  MORE  \x19"), KEY_UP, KEY_ENTER,
         "n", KEY_ENTER);
    keys(KEY_DOWN, see(9, 15, "  LPT2  ", 0x70), KEY_ENTER, KEY_PAGE_DOWN, KEY_PAGE_DOWN, KEY_PAGE_DOWN,
         KEY_PAGE_DOWN);
    keys(see(18, 49, "\x18  MORE  \x18"), KEY_DOWN, KEY_DOWN, KEY_DOWN,
         see(10, 38, padded("40. Toshiba P321SL", 31), 0x70));
    // The entry above 37 is the Panasonic 4450 Laser. It is shown under its own name but saved as
    // KX-P1090, as the calls below expect.
    keys(KEY_PAGE_UP, see(16, 38, "37. Star NR-15", 0x70), KEY_UP, KEY_ENTER,
         see(15, 28, "Printer:  Panasonic"));
    keys(see(16, 38, "4450 Laser"), see(17, 28, "Port:  LPT2"), "x", KEY_ENTER, "y", KEY_ENTER,
         see(17, 31, "ENTER to Start Test"));
    keys("x", KEY_ENTER, see("PLENDA UTILITIES"));
    run("util");
    EXPECT_EQ(console.bells, 5);
    EXPECT_THAT(programs.calls,
                ElementsAre("bwlsave.exe [bwlsave.exe] [M] [Panasonic]", "bwlsave.exe [bwlsave.exe] [L] [2]",
                            "bwlsave.exe [bwlsave.exe] [P] [KX-P1090]",
                            "sl_test [sl_test] [bwlprt.pdb] [1]"));
}

TEST_F(menu, the_printer_setup_says_what_is_missing)
{
    keys("3", KEY_ENTER, KEY_ESC, "3", KEY_ENTER, KEY_ENTER, KEY_ESC, "3", KEY_ENTER, KEY_ENTER, KEY_ENTER,
         KEY_ESC);
    run("util");
    EXPECT_THAT(programs.calls, IsEmpty());

    // The real program stores a model name that is not in the table, and the setup still has to
    // open and offer its list.
    shell(shell_quoted(program_path("bwlsave")) + " P Unknown");
    programs.child = [](const program_call&) { return PROGRAM_NOT_STARTED; };
    keys("3", KEY_ENTER, KEY_ENTER, KEY_ENTER, "y", KEY_ENTER, see("PRINTER CHOICE NOT SAVED"), KEY_ENTER,
         KEY_ESC);
    // The database is found through SL_PDB, so removing the variable hides it although the file is
    // still there.
    keys([] { unsetenv("SL_PDB"); }, "3", KEY_ENTER, see(13, 27, "Printer Database not Found"), KEY_ENTER);
    run("util");
}

TEST_F(menu, every_printer_of_the_table_is_saved_and_prints_its_test_page)
{
    ASSERT_EQ(printer_table().size(), 39U);
    // These printers are saved under the name of another model, which then appears on the test
    // page. The keys are the numbers shown in the list, not positions: the table has 39 entries,
    // but the last one is number 40.
    const std::map<int, std::string> overrides{
        {5, "Epson LQ-500"},
        {6, "Epson LQ-500"},
        {10, "Hewlett Packard DeskJet 500"},
        {11, "Hewlett Packard DeskJet 500"},
        {13, "Hewlett Packard DeskJet 500"},
        {14, "Hewlett Packard LaserJet IIP"},
        {15, "Hewlett Packard LaserJet III"},
        {16, "Hewlett Packard LaserJet IIIP"},
        {18, "IBM Proprinter"},
        {19, "IBM Proprinter"},
        {20, "IBM Proprinter"},
        {36, "Panasonic KX-P1090"},
    };
    // Without the recording loader the programs are really started, so they must be found in the
    // scratch directory.
    dos_program_loader = nullptr;
    shell("ln -s " + shell_quoted(program_path("bwlsave")) + ' ' + shell_quoted(program_path("sl_test")) +
          " .");
    int downs = 0;
    for (const printer_entry& entry : printer_table()) {
        keys("3", KEY_ENTER, KEY_ENTER);
        // The list opens at its first entry on each run, so entry n needs n presses, counted from
        // 0.
        console.script.insert(console.script.end(), downs++, KEY_DOWN);
        keys(KEY_ENTER, "y", KEY_ENTER, KEY_ENTER);
        // Emptying the file first keeps the previous printer's page from satisfying the check.
        write_bytes("lpt1.prn", "");
        run("util");
        const std::string shown = entry.shown.maker + std::string{" "} + entry.shown.model;
        EXPECT_THAT(
            bytes_of("lpt1.prn"),
            testing::HasSubstr((overrides.contains(entry.number) ? overrides.at(entry.number) : shown) +
                               " on LPT1"));
    }
    EXPECT_THAT(files_in("."), ElementsAre("bwlprt.pdb", "bwlsave", "lpt1.prn", "sl_test"));
}

} // namespace
