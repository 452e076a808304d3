/*
 * Plays whole sessions of the practice programs, from the menu through consultations to printouts
 * and back to the prompt, and then installs from a copy of the disk and uses the result. Keys are
 * typed well ahead, and waits for a text or a number of PDF files mark where the program has
 * caught up. Variables such as LPT1 are set before a program starts, because it inherits them.
 * pty_program replaces tmux where the bytes sent matter and not just the screen they leave.
 */
#include "platform/support/text.h"
#include "tests/rig/printing.h"
#include "tests/rig/pty_program.h"
#include "tests/rig/tmux_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// A dog of 40 pounds on Lumena Canine Maintenance, from the pet's name to the print dialog's last question.
const std::string CONSULTATION = "rex\rcm\r32\r140\r\r\r\ry\r\t\rn\r";

class practice : public tmux_test {
protected:
    practice()
    {
        install_sample_data();
        install_settings();
    }

    void escape_to(const std::string& text)
    {
        // The wait keeps the next key from reaching the old screen. When it fails, it returns from
        // this helper only, not from the test.
        press("Escape");
        ASSERT_TRUE(appears(text));
    }
};

TEST_F(practice, a_round_through_the_programs_carries_a_price_and_ends_at_the_prompt)
{
    start_shell();
    enter("bwlmain");
    ASSERT_TRUE(appears("Selection:"));
    // Typed without a point, 1999 is the price 19.99, which the consultation below must pick up.
    type("u\r1\r1999\r");
    ASSERT_TRUE(appears("19.99"));
    escape_to("PLENDA UTILITIES");
    escape_to("VERSION 1.0");
    type("1\rAnn\rrex\rcm\r1111"
         "5\r");
    ASSERT_TRUE(appears("Retail Price Per Case:            ___19.99"));
    EXPECT_THAT(screen(), testing::StartsWith(" Elm Clinic\n"));
    press("C-c");
    for (const char* next : {"DIETARY INDICATION", "Enter Pet Name", "Enter Client Name", "VERSION 1.0"})
        escape_to(next);
    type("2\rcc1");
    ASSERT_TRUE(appears("COMPARISON OF CANNED CAT FOODS"));
    for (const char* next : {"Select Cat or Dog", "VERSION 1.0", "shell>"})
        escape_to(next);
    EXPECT_THAT(screen(), HasSubstr("All Rights Reserved"));
    EXPECT_TRUE(shell_works());
}

TEST_F(practice, a_hand_over_never_clears_the_terminal)
{
    const pty_program menu{{program_path("bwlmain"), "main"}};
    menu.read_until("Selection:");
    menu.send("1\r");
    // A clear followed by a full redraw would look right in tmux, so the raw output is searched.
    EXPECT_THAT(menu.read_until("Feline"), testing::AllOf(HasSubstr("Feline"), Not(HasSubstr("\x1b[2J"))));
}

TEST_F(practice, comparative_copies_are_printed_and_the_client_comes_back)
{
    start_shell();
    enter("bwl245");
    std::size_t printouts = 0;
    // Quotes, a format specifier and a variable must come through literally, and an empty name
    // must work too.
    for (const std::string name : {"Ann van der Lee", "O'Lee \"100%s\" $HOME", ""}) {
        ASSERT_TRUE(appears("Enter Client Name"));
        enter(name);
        type(CONSULTATION + "y\r2\r");
        // One summary and two comparative copies; three names make 3 + 6 = 9 pages.
        printouts += 3;
        ASSERT_TRUE(eventually([&] { return pdf_count("printouts") == printouts; }));
        ASSERT_TRUE(appears("Enter Pet Name"));
        EXPECT_THAT(screen(), HasSubstr("Client Name: " + name + "___"));
        press("Escape");
    }
    const std::string text = pdf_text();
    EXPECT_EQ(count_of(text, "To Summarize"), 3);
    EXPECT_EQ(count_of(text, "Leading Dry Dog Food Cost Comparisons"), 6);
    EXPECT_EQ(count_of(text, "\f"), 9) << "one page each";
}

TEST_F(practice, printing_waits_for_a_port_that_takes_no_data)
{
    shell("mkfifo port");
    setenv("LPT1", "port", 1);
    start_shell();
    enter("bwl245 Ann");
    ASSERT_TRUE(appears("Enter Pet Name"));
    type(CONSULTATION + "n\r");
    ASSERT_TRUE(appears("PRINTER ERROR!"));
    press("C-z");
    ASSERT_TRUE(appears("Print Comparative Data?     "));
    ASSERT_TRUE(disappears("PRINTER ERROR!"));
    press("Enter");
    ASSERT_TRUE(appears("PRINTER ERROR!"));
    // cat is the reader that the port lacked. It returns when the printing side closes, and the
    // job must have arrived once in spite of the two errors.
    EXPECT_EQ(count_of(shell("cat port").output, "To Summarize"), 1);
    EXPECT_TRUE(appears("Enter Pet Name"));
    EXPECT_TRUE(disappears("PRINTER ERROR!"));
}

TEST_F(practice, the_status_line_shows_while_a_slow_queue_takes_the_job)
{
    // Takes the job only once the file "taken" exists. The test for the script itself ends the
    // loop when the scratch directory is removed.
    write_script("queue", "while test -e queue -a ! -e taken; do sleep 0.02; done");
    setenv("LPT1", "|./queue", 1);
    const pty_program advisor{{program_path("bwl245"), "Ann"}};
    advisor.send(CONSULTATION + "n\r");
    // The P is on the screen already.
    EXPECT_THAT(advisor.read_until("RINTING"), testing::AllOf(HasSubstr("RINTING"), Not(HasSubstr("ERROR"))));
    write_bytes("taken", "");
    EXPECT_THAT(advisor.read_until("Skip"), HasSubstr("Skip"));
}

TEST_F(practice, the_onboard_program_draws_over_its_caller)
{
    start_shell();
    enter("bwlmain main");
    ASSERT_TRUE(appears("Selection:"));
    press("F1 F10");
    ASSERT_TRUE(appears("ZEV ON BOARD"));
    // The caller's page must still be visible around what the onboard program draws.
    EXPECT_THAT(screen(), HasSubstr("ABOUT THE PLENDA SOFTWARE"));
    press("Space");
    EXPECT_TRUE(appears("the clinical judgement of the veterinarian"));
}

class installation : public tmux_test {
protected:
    // Works on a copy of the disk, so that a test can damage it; the blank in the drive's name
    // tries the quoting.
    installation() { shell("cp -r " + shell_quoted(PLENDA_DISK_DIR) + " disk; mkdir 'drive c'"); }

    // Without the build tree on the PATH.
    void start_installer(const std::string& variables)
    {
        start_shell();
        // The caller's assignments stand before ./bwlinst and hold for it alone, so even
        // PATH=/nowhere leaves the shell usable.
        enter("PATH=/usr/bin:/bin; cd disk; " + variables + " ./bwlinst; echo \"status $?\"; cd ..");
        ASSERT_TRUE(appears("INSTALLATION MENU"));
    }
};

TEST_F(installation, leads_from_the_disk_to_a_printed_profile_and_launchers_that_work_anywhere)
{
    shell("mkdir 'drive c/BWL'; echo old > 'drive c/BWL/ZEVDCAT.KPL'");
    // UNZIP holds unzip's default options, and -n forbids overwriting, which matters because of
    // the old ZEVDCAT.KPL. DRIVE_C is relative to disk, where the installer starts.
    start_installer("UNZIP=-n DRIVE_C='../drive c'");
    type("\r\r\r\r\ry\r\ry\r\r");
    ASSERT_TRUE(appears("Selection:"));
    type("1\rAnn\r" + CONSULTATION + "n\r");
    // A consultation answered with n prints one profile, so the other printout comes from the
    // installation.
    ASSERT_TRUE(eventually([] { return pdf_count("drive c/BWL/printouts") == 2; }));
    press("Escape Escape");
    ASSERT_TRUE(appears("Selection:"));
    press("Escape");
    ASSERT_TRUE(appears("status 0"));

    enter("'drive c/BWL/b'");
    ASSERT_TRUE(appears("Enter Client Name"));
    type("Bob\r" + CONSULTATION + "n\r");
    ASSERT_TRUE(eventually([] { return pdf_count("drive c/BWL/printouts") == 3; }));
    EXPECT_THAT(pdf_text("drive c/BWL/printouts"),
                testing::ContainsRegex("Canon BJ-10ex.*Client Name: Ann.*Client Name: Bob"));
    press("Escape Escape");
    ASSERT_TRUE(appears("Selection:"));
    press("C-c");
    ASSERT_TRUE(shell_works());

    // Called through a link from elsewhere, the launcher must still find its files. The menu
    // starts only if the tutorial ends with status 0 on Escape.
    enter("ln -s \"$PWD/drive c/BWL/tutor\" lesson; ./lesson && 'drive c/BWL/bwl'");
    ASSERT_TRUE(appears("PLENDA TUTORIAL"));
    press("Enter");
    ASSERT_TRUE(appears("Page  2 of 5"));
    press("Escape");
    EXPECT_TRUE(appears("Selection:"));
}

TEST_F(installation, onto_the_source_drive_with_archives_missing_and_damaged)
{
    // One archive is gone and one cut short; both must be reported, and files from the others
    // still installed.
    shell("rm disk/zevsad2.zip; truncate -s 500 disk/zevdprod.zip");
    start_installer("");
    type("a\r\r");
    ASSERT_TRUE(appears("status 1"));
    EXPECT_THAT(screen(), testing::StartsWith("BWL Installation Failed.\nCould not unpack zevdprod.zip.\n"
                                              "Could not unpack zevsad2.zip.\nUnpacking"));
    EXPECT_THAT(files_in("disk/BWL"), testing::IsSupersetOf({"ZEVSAD3.KPL", "rtdemo2", "bwl.bat"}));
    EXPECT_TRUE(shell_works());
}

TEST_F(installation, without_unzip_nothing_passes_for_installed)
{
    start_installer("PATH=/nowhere");
    type("\r\r");
    ASSERT_TRUE(appears("status 1"));
    // unzip cannot be found, so each of the 17 unpackings must be reported as failed.
    EXPECT_EQ(count_of(screen(), "Could not unpack"), 17);
}

} // namespace
