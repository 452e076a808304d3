/*
 * Drives the installer through its screens with queued keys and checks what it shows, which
 * programs it starts and which files it leaves. Drive C: is the scratch directory, so C:\VETS is
 * an ordinary directory there. Programs are recorded and not really run, which means that
 * unpacking creates no files and only those written by the installer itself can be found. The
 * order matters: unpacking comes first, and the printer choice, the test print and the start of
 * the software follow only if it succeeded.
 */
#include "install/installer.h"
#include "platform/dos/environment.h"
#include "platform/support/scoped_value.h"
#include "platform/support/text.h"
#include "tests/rig/console_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class installer : public console_test {
protected:
    // The exit code, and what was written after the screen was cleared.
    static std::pair<int, std::string> run()
    {
        // The capture must begin before install_main() and be read after it, as reading ends the
        // capture.
        testing::internal::CaptureStdout();
        const int exit_code = install_main();
        return {exit_code, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(installer, the_whole_flow)
{
    keys(see(9, 31, "INSTALLATION MENU", 0x70), see(12, 40, "C:"), KEY_ENTER,
         see(18, 30, "   ESC to Restart   "), KEY_ESC);
    // Typing replaces the proposed directory. The slash is not taken and the letters become
    // capitals, so "ve/ts" gives C:\VETS.
    keys(see(18, 30, "\xCD   ESC to Exit   \xCD"), KEY_ENTER, see(16, 34, "C:\\BWL_____"), "ve/ts",
         KEY_ENTER);
    keys(KEY_DOWN, KEY_ENTER, KEY_ENTER, KEY_ENTER, see(16, 28, "Color:  No"), KEY_ESC, "n", KEY_ENTER);
    keys(KEY_ESC, KEY_DOWN, KEY_DOWN, KEY_ESC, see(10, 38, "3. Epson FX-286", 0x70), KEY_ESC, KEY_ENTER);
    keys(see(16, 28, "Color:  Yes"), see(19, 28, "Port:  LPT3"), "y", KEY_ENTER,
         see(17, 29, "   ESC to Skip Test   ", 0x5F), KEY_ENTER);
    keys(see(13, 14, "Was the Output", 0x71), "x", KEY_ENTER, "n", KEY_ENTER, see(15, 15, "STEP 4:"), "x",
         KEY_ENTER);
    keys(see(8, 25, "BWL Installation is now Complete."), KEY_ESC);
    EXPECT_EQ(run(), std::pair(0, std::string{"Type 'bwl' to Start."}));

    EXPECT_EQ(console.bells, 2);
    // Calls 0 to 16 unpack, so the five after them start at 17; call 18 saves port 3.
    ASSERT_EQ(programs.calls.size(), 17U + 5);
    EXPECT_EQ(programs.calls[2], "pkunzjr [pkunzjr] [-o] [zevdprod] [C:\\VETS\\]");
    EXPECT_EQ(programs.calls[18], "bwlsave.exe [bwlsave.exe] [L] [3]");
    EXPECT_EQ(programs.calls.back(), "bwlmain.exe [bwlmain.exe]");
    EXPECT_EQ(get_variable("SL_PDB"), "C:\\VETS\\bwlprt.pdb");
    const std::string target = directory() + "/VETS/";
    EXPECT_EQ(bytes_of(target + "bwl.bat"), "set sl_pdb=C:\\VETS\\bwlprt.pdb\r\nbwlmain\r\n");
    EXPECT_EQ(bytes_of(target + "b.bat"), "set sl_pdb=C:\\VETS\\bwlprt.pdb\r\nbwlmain bwl\r\n");
    EXPECT_EQ(bytes_of(target + "tutor.bat"), "rtdemo2 bwl2\r\n");
    // Thirteen fixed-width lines make 169 bytes, the same layout that the menu reads and writes.
    EXPECT_THAT(bytes_of(target + "ZEVDSET.KPL"),
                testing::AllOf(testing::SizeIs(169), testing::EndsWith(" \n3  \nC\nD\n")));
}

TEST_F(installer, targets_that_will_not_do_are_asked_again)
{
    // /proc is a directory that exists but reports no free space, so the drive is valid and still
    // unusable.
    setenv("DRIVE_D", "/proc", 1);
    // File names match in any case, so this file stands in the way of the directory C:\BWL.
    write_bytes("bwl", "a file");
    keys("q", KEY_ENTER, see(13, 30, "   INVALID DRIVE   ", 0x70), "x", "d", KEY_ENTER,
         see(19, 22, "You have 0 bytes free."), "x");
    keys("c", KEY_ENTER, KEY_ENTER, see("COULD NOT CREATE DIRECTORY C:\\BWL"), "x", see_no("Press Any Key"),
         see_cursor(16, 37));
    keys(KEY_ESC, KEY_ESC);
    EXPECT_EQ(run(), std::pair(1, std::string{"BWL Installation Aborted."}));

    const scoped_value small_machine{conventional_memory_kilobytes, 619};
    EXPECT_EQ(run(), std::pair(0, std::string{
                                      "You Need 640K of Conventional Memory to run the Plenda Software.\n"}));
    EXPECT_THAT(programs.calls, IsEmpty());
}

TEST_F(installer, everything_is_tried_and_what_failed_is_named)
{
    // A directory with the name of the batch file makes just that write fail.
    shell("mkdir -p BWL/b.bat");
    // Argument 0 is the program and 1 the option, so 2 is the archive. One failure must not stop
    // the other sixteen, but nothing is started after them.
    programs.child = [](const program_call& call) { return call.arguments[2] == "zevdcat" ? 1 : 0; };
    keys(KEY_ENTER, KEY_ENTER);
    const auto [exit_code, output] = run();
    EXPECT_EQ(exit_code, 1);
    EXPECT_THAT(split(output, '\n'), ElementsAre("BWL Installation Failed.", "Could not unpack zevdcat.zip.",
                                                 HasSubstr("unzip"), "Could not write b.bat."));
    EXPECT_EQ(programs.calls.size(), 17U);
    EXPECT_THAT(files_in(directory() + "/BWL"), ElementsAre("b.bat", "bwl.bat", "tutor.bat"));
}

} // namespace
