/*
 * Tests the questions that follow a finished feeding calculation and what then reaches the printer
 * or the program for comparative data. The fixture's helpers queue the keys up to the profile
 * question and through the answers, run plays them, and the printed text is counted for copies.
 * Many tests break the printer first and mend it by a lambda or install_printer in the middle of
 * the script, so that one run covers the failure, the abort and the second attempt.
 */
#include "platform/support/descriptor.h"
#include "tests/advisor/advisor_test.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class print_dialog : public advisor_test {
protected:
    // The three Enters accept the price and the two amounts, which leaves the cursor on the
    // profile question.
    void reach_profile_question()
    {
        enter_forty_pound_dog();
        keys(KEY_ENTER, KEY_ENTER, KEY_ENTER);
    }

    // Must follow reach_profile_question or keys that end at the same question. Tab skips the
    // lines for special advice, and the final "n" declines comparative data, after which printing
    // begins.
    void ask_for(const std::string& profiles, const std::string& information)
    {
        keys("y", KEY_ENTER, KEY_TAB, profiles, KEY_ENTER, "y", KEY_ENTER, information, KEY_ENTER, "n",
             KEY_ENTER);
    }

    // The numbers of profiles and of copies of the product information.
    static std::pair<int, int> copies_in(const std::string& text)
    {
        // Each phrase is expected once in a copy, so its count is the number of copies.
        return {count_of(text, "To Summarize"), count_of(text, "Sample data")};
    }
};

TEST_F(print_dialog, questions_go_forward_and_back_and_hand_over_for_comparative_data)
{
    reach_profile_question();
    // Neither Enter without an answer nor an "x" moves the cursor off the question.
    keys(KEY_ENTER, "x", KEY_ENTER, see_cursor(21, 59), "y", KEY_ENTER,
         see(16, 26, "Canine Maintenance 20 lb Bag"), "No treats", KEY_TAB);
    // Zero copies are refused, and the cursor stays in the field.
    keys(see(18, 12, "Number of Profile Copies:                      1"), KEY_F3, see_cursor(12, 5), KEY_TAB,
         "0", KEY_ENTER);
    keys(see_cursor(18, 59), "2", KEY_ENTER, "n", KEY_ENTER, see_cursor(21, 59), KEY_F3, see_cursor(19, 59),
         "y", KEY_ENTER);
    keys(KEY_F1, see("Diet Hotline"), KEY_ENTER, KEY_ENTER, "y", KEY_ENTER,
         see(22, 12, "Number of Comparative Copies:"), "3", KEY_ENTER);
    // The hand-over fails, and the advisor goes on with its lists.
    keys(see(5, 16, "Ann_"), KEY_ENTER, "cm", KEY_ENTER, "3", see(13, 6, "Canine Maintenance"));
    run();
    const std::string text = printed_text();
    EXPECT_EQ(copies_in(text), std::pair(2, 1));
    EXPECT_THAT(text, HasSubstr("Special Advice/Cautions:</b>\n     No treats\n"));
    // The arguments are the number of copies, the product number padded to five characters, and
    // the client's name.
    EXPECT_THAT(programs.calls, ElementsAre("bwl247.exe [bwl247.exe] [3] [3126 ] [Ann]"));
}

TEST_F(print_dialog, a_declined_profile_prints_nothing_and_asks_for_one_comparison)
{
    keys(KEY_ENTER, KEY_ENTER, "cm", KEY_ENTER, "22140", KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_ENTER, "y",
         KEY_ENTER);
    keys(see(13, 5, "Curalis Ambrel pay you $20 to help keep YOUR PET "), see(14, 5, "healthy."), KEY_ESC);
    keys("22140", KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_ENTER, "n", KEY_ENTER, KEY_F3, see(21, 59, "N"),
         KEY_ENTER);
    // Without a profile no number of copies is asked for, and the program gets 1. The empty client
    // name is handed over as SPACE, the same word the advisor accepts on its own command line.
    keys(see(22, 18, "Do You Wish To Print Comparative Data?   _  (Y/N)"), "y", KEY_ENTER, KEY_F3,
         see(5, 16, "____"));
    run();
    EXPECT_EQ(printed_text(), "");
    EXPECT_THAT(programs.calls, ElementsAre("bwl247.exe [bwl247.exe] [1] [5120 ] [SPACE]"));
}

TEST_F(print_dialog, a_missing_database_is_reported_once_and_only_with_something_to_print)
{
    std::filesystem::remove("bwlprt.pdb");
    reach_profile_question();
    // Esc gives up the first profile before anything is to be printed, so the missing database
    // must not be mentioned yet.
    keys("y", KEY_ENTER, KEY_ESC, see("DIETARY INDICATION"), "32", KEY_ENTER, "140", KEY_ENTER, KEY_ENTER,
         KEY_ENTER, KEY_ENTER);
    ask_for("3", "2");
    // One message serves for all five copies asked for.
    keys(see(13, 27, "PRINTER DATABASE NOT FOUND"), KEY_ENTER, see_cursor(7, 16));
    run();
}

TEST_F(print_dialog, an_abort_returns_to_the_comparative_question_and_reprints)
{
    setenv("LPT1", "/no/such/port", 1);
    reach_profile_question();
    ask_for("2", "1");
    // After the abort the earlier "N" still stands in the field, so a single Enter is enough to
    // print again.
    keys(see("PRINTER ERROR!"), see(24, 2, "PRINTING PROFILE "), "a", see_no("PRINTER ERROR!"),
         see(21, 59, "N"), KEY_F3);
    keys(see_cursor(21, 59), install_printer, KEY_ENTER, see_cursor(7, 16));
    run();
    EXPECT_EQ(copies_in(printed_text()), std::pair(2, 1));
}

TEST_F(print_dialog, an_interrupted_profile_is_printed_again_but_interrupted_information_is_not)
{
    reach_profile_question();
    ask_for("2", "3");
    run();
    // The raw file is measured, since the limit set below counts the bytes written to it.
    const std::string whole = bytes_of("lpt1.prn");
    const std::size_t second_profile = whole.rfind("To Summarize");
    const std::size_t second_information = whole.find("Sample data", whole.find("Sample data") + 1);

    // Of two profiles and three copies of the information, a break in the second profile leaves
    // one profile and all three to print. A break in the second copy of the information leaves
    // only the third, as the broken one counts as done.
    for (const auto& [fails_at, reprinted] :
         {std::pair{second_profile, std::pair{1, 3}}, {second_information, {0, 1}}}) {
        printed_text();
        // An optional, so that the limit can be lifted in the middle of the run.
        std::optional<disk_full_after> full{fails_at};
        const auto mend_printer = [&] {
            full.reset();
            // What was printed before the break is thrown away, so that only the second attempt is
            // counted.
            std::filesystem::remove("lpt1.prn");
        };
        reach_profile_question();
        ask_for("2", "3");
        keys(see("PRINTER ERROR!"), "A", mend_printer, KEY_ENTER);
        run();
        EXPECT_EQ(copies_in(printed_text()), reprinted);
    }
}

TEST_F(print_dialog, an_abort_at_the_delivery_of_a_pdf_loses_no_copy)
{
    // The port is a command that fails, so the error comes when the finished document is
    // delivered. By then all copies have been produced, yet none may count as printed.
    setenv("LPT1", "|false", 1);
    reach_profile_question();
    ask_for("2", "1");
    keys(
        see("PRINTER ERROR!"), "a", see_cursor(21, 59), [] { unsetenv("LPT1"); }, KEY_ENTER);
    run();
    EXPECT_EQ(copies_in(pdf_text()), std::pair(2, 1));
}

TEST_F(print_dialog, a_profile_that_still_waits_in_the_port_is_printed_again_after_an_abort)
{
    mkfifo("port", 0666);
    for (const int copies : {1, 2}) {
        // A pipe of one buffer takes the first page, and then has no room to show that it has let it go.
        const descriptor reader{open("port", O_RDONLY | O_NONBLOCK)};
        // Linux rounds the size of 1 up to a whole page and returns the size it has set.
        ASSERT_EQ(fcntl(reader.number(), F_SETPIPE_SZ, 1), sysconf(_SC_PAGESIZE));
        setenv("LPT1", "port", 1);
        reach_profile_question();
        keys("y", KEY_ENTER, KEY_TAB, std::to_string(copies), KEY_ENTER, "n", KEY_ENTER, "n", KEY_ENTER);
        keys(see("PRINTER ERROR!"), "a", install_printer, KEY_ENTER, see_cursor(7, 16));
        run();
        // The page that went into the pipe must not count as printed, so all copies are expected
        // again, even when there is only one.
        EXPECT_EQ(copies_in(printed_text()), std::pair(copies, 0));
    }
}

TEST_F(print_dialog, a_key_during_printing_can_stop_it)
{
    reach_profile_question();
    // The last Enter comes from typed_ahead and not from the script. It answers the question, and
    // the "x" is still waiting when printing starts.
    keys("y", KEY_ENTER, KEY_TAB, KEY_ENTER, "n", KEY_ENTER, "n", [&] {
        console.typed_ahead = {KEY_ENTER, 'x'};
    });
    keys(see("A Key Was Pressed"), KEY_ESC, see_cursor(7, 16));
    run();
    EXPECT_THAT(printed_text(), IsEmpty());
}

} // namespace
