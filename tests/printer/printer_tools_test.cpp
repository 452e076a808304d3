/*
 * Runs the printer programs as processes of their own and checks their output, their exit codes
 * and the database they leave. The fixture puts bwlprt.pdb into the scratch directory and sets
 * SL_PDB and LPT1, which the programs inherit. Most calls go through run and return at once; the
 * test with messages that wait for Enter types into a shell on a terminal instead.
 */
#include "tests/rig/printing.h"
#include "tests/rig/tmux_test.h"

using testing::HasSubstr;

namespace {

class printer_tools : public tmux_test {
protected:
    printer_tools() { install_printer(); }

    static command_result run(const std::string& program, const std::string& words = "")
    {
        // The words go to the shell unquoted, so a test can group them itself: 'Printer  5000'
        // arrives as one argument with both blanks.
        return shell(shell_quoted(program_path(program)) + ' ' + words);
    }
};

TEST_F(printer_tools, saved_values_are_reported)
{
    for (const char* words : {"Make Hewlett Packard", "L 2", "P Action 'Printer  5000'", "X ignored", ""})
        EXPECT_EQ(run("bwlsave", words).exit_code, 0) << words;
    EXPECT_EQ(run("prtinfo").output, "Hewlett Packard Action Printer 5000\nPort = LPT2\n");

    // Of these 23 characters the first 19 are reported, and a port that is no number counts as 0.
    run("bwlsave", "M 123456789 123456789 123");
    run("bwlsave", "L two");
    EXPECT_EQ(run("prtinfo").output, "123456789 123456789 Action Printer 5000\nPort = LPT0\n");
}

TEST_F(printer_tools, each_kind_of_damage_has_its_words)
{
    const std::string device = "Plenda printer database\n[device]\nmaker=A\nprinter=B\nport=3\n";
    const std::tuple<std::string, std::string, int> cases[]{
        {"", "Database not found.\n", 1},
        {"garbage\n[device]\n", "Database not found.\n", 1},
        {"Plenda printer database\n", "Device not found.\n", 1},
        {"Plenda printer database\n[device]\nmaker=A\n[printers]\nport=1\n", "Device data missing.\n", 1},
        {device, "Printer not found.\n", 1},
        {device + "[printers]\nC=PCL\n", "Printer data missing.\n", 1},
        {device + "[printers]\nB=Morse\n", "A B\nPort = LPT3\n", 0},
        {device + "[printers]\nB=\n", "A B\nPort = LPT3\n", 0},
    };
    for (const auto& [database, output, exit_code] : cases) {
        write_bytes("bwlprt.pdb", database);
        const command_result result = run("prtinfo");
        EXPECT_EQ(result.output, output);
        EXPECT_EQ(result.exit_code, exit_code);
    }
    // The last case left a complete database, so it is missed only for its name: without SL_PDB,
    // prtinfo looks for slate/slate.pdb.
    unsetenv("SL_PDB");
    EXPECT_EQ(run("prtinfo").output, "Database not found.\n");
    shell("mkdir slate; mv bwlprt.pdb slate/slate.pdb");
    EXPECT_EQ(run("prtinfo").exit_code, 0);
}

TEST_F(printer_tools, a_value_that_is_not_stored_is_shown_and_fails)
{
    const std::string before = bytes_of("bwlprt.pdb");
    start_shell();
    // The parentheses keep the file size limit to this one command.
    enter("(ulimit -f 1; bwlsave P LQ-500); echo status $?");
    ASSERT_TRUE(appears("Printer Database Error - Invalid Printer"));
    press("Enter");
    ASSERT_TRUE(appears("status 255"));
    EXPECT_EQ(bytes_of("bwlprt.pdb"), before);

    enter("rm bwlprt.pdb; bwlsave L 1; echo now $?");
    // One missing file brings three messages in this order, each waiting for its Enter.
    for (const char* message : {"Printer Database Not Found.", "Device Not Found.", "Invalid Port"}) {
        ASSERT_TRUE(appears(message));
        press("Enter");
    }
    EXPECT_TRUE(appears("now 255"));
}

TEST_F(printer_tools, the_test_page_shows_the_four_fonts_or_gives_up)
{
    EXPECT_EQ(run("sl_test", "bwlprt.pdb 1").exit_code, 0);
    const std::string page = printed_text();
    EXPECT_THAT(page, HasSubstr("Epson FX-286 on LPT1\n\nNormal print, and <u>the same underlined</u>."));
    // The marks come in the fixed order b, c, u of the reader, whatever order the codes were sent
    // in.
    EXPECT_THAT(page, HasSubstr("<b><c>Compressed bold print"));
    EXPECT_THAT(page, HasSubstr("890123</b></c>\n<page>\n"));

    setenv("LPT1", "/dev/no-such-printer", 1);
    EXPECT_EQ(run("sl_test", "bwlprt.pdb 1").exit_code, 0x30);
}

} // namespace
