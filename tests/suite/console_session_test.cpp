/*
 * Runs the probe program in a terminal and checks its keys, screen, signals and job control as a
 * user would meet them. The probe's letters steer it: c runs a child probe one row further down, o
 * replaces the probe with such a one, and q quits. Keys without a command are listed in
 * hexadecimal. Most checks type ahead and then wait for the last expected text before they compare
 * the screen.
 */
#include "tests/rig/pty_program.h"
#include "tests/rig/tmux_test.h"

#include <sys/wait.h>

using testing::HasSubstr;
using testing::Not;

namespace {

class console_session : public tmux_test {
protected:
    void start_probe(int rows = 25)
    {
        start_shell(80, rows);
        // The shell writes its own pid and then becomes the probe, so the file names the probe for
        // signal_probe.
        enter("sh -c 'echo $$ > pid; exec \"$0\"' " + shell_quoted(CONSOLE_PROBE));
        ASSERT_TRUE(appears("probe 0 ↑╔←:"));
    }

    static void signal_probe(const std::string& name) { shell("kill -" + name + " $(cat pid)"); }
};

TEST_F(console_session, real_keys_arrive_as_key_codes)
{
    start_probe();
    press(
        "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 n Up Down Left Right Home End IC DC PPage NPage BSpace Tab Enter n");
    press("C-F5 C-F6 C-F9 C-Left C-Right C-Home C-End n");
    // Only a and Escape leave codes, 61 and 1B; the other four print nothing.
    press("M-a S-F5 F12 é a Escape");
    ASSERT_TRUE(appears(" 61 1B"));
    EXPECT_THAT(screen(),
                testing::StartsWith("probe 0 ↑╔←: 3B00 3C00 3D00 3E00 3F00 4000 4100 4200 4300 4400\n"
                                    " 4800 5000 4B00 4D00 4700 4F00 5200 5300 4900 5100 8 9 D\n"
                                    " 6200 6300 6600 7300 7400 7700 7500\n"
                                    " 61 1B\n"));
    EXPECT_THAT(screen_with_colors(), HasSubstr("\x1b[38;5;231m\x1b[48;5;19mprobe"));
}

TEST_F(console_session, children_and_replacements_share_the_screen_and_the_keys_typed_ahead)
{
    start_probe(24);
    // Probe 0 takes 1 and c, its child 2 and q, probe 0 again 3 and o, and the replacement 4. That
    // 34 covers the child's 32 in the same columns.
    type("1c2q3o4");
    ASSERT_TRUE(appears("probe 1 ↑╔←: 34"));
    EXPECT_THAT(screen(), testing::ContainsRegex("probe 0 ↑╔←: 31 +back 33\n"));
    type("c5");
    ASSERT_TRUE(appears("probe 2 ↑╔←: 35"));
    type("qq");
    ASSERT_TRUE(appears("shell>"));
    EXPECT_THAT(screen(), HasSubstr("probe 2"));
    EXPECT_TRUE(shell_works());
}

TEST_F(console_session, the_terminal_comes_back_however_the_chain_ends)
{
    start_shell();
    const std::function<void()> endings[]{
        [&] { type("qq"); },
        [&] { press("C-c"); },
        [&] { signal_probe("TERM"); },
        [&] { type("qx"); },
    };
    for (const auto& end_it : endings) {
        enter("ulimit -c 0; sh -c 'echo $$ > pid; exec \"$0\"' " + shell_quoted(CONSOLE_PROBE));
        ASSERT_TRUE(appears("probe 0"));
        // Puts probe 1 in the place of probe 0 and has it wait for its child, probe 2, so that
        // each ending has a chain to unwind.
        type("oc");
        ASSERT_TRUE(appears("probe 2"));
        end_it();
        ASSERT_TRUE(shell_works());
    }
}

TEST_F(console_session, deafness_to_ctrl_c_is_not_handed_on)
{
    start_probe();
    type("d");
    ASSERT_TRUE(appears("deaf"));
    // Probe 0 must survive this Ctrl-C to run the child, whereas the next one ends the child
    // alone.
    press("C-c 1 c");
    ASSERT_TRUE(appears("probe 1"));
    press("C-c");
    ASSERT_TRUE(appears("back"));
    type("o2");
    ASSERT_TRUE(appears("probe 1 ↑╔←: 32"));
    press("C-c");
    EXPECT_TRUE(shell_works());
}

TEST_F(console_session, resuming_and_resizing_repaint)
{
    start_probe();
    press("C-z");
    ASSERT_TRUE(shell_works());
    enter("fg");
    ASSERT_TRUE(appears("probe 0"));
    // Five columns cannot hold the seven characters of "probe 0", so finding it later proves a
    // repaint.
    tmux("resize-window -x 5 -y 3");
    ASSERT_TRUE(disappears("probe 0"));
    tmux("resize-window -x 100 -y 30");
    type("7");
    EXPECT_TRUE(appears("probe 0 ↑╔←: 37"));
}

TEST_F(console_session, under_a_script_the_terminal_is_back_before_ctrl_z_stops_the_job)
{
    write_script("script",
                 "sh -c 'echo $$ > pid; exec \"$0\"' " + shell_quoted(CONSOLE_PROBE) + "; echo over");
    start_shell();
    enter("./script");
    ASSERT_TRUE(appears("probe 0"));
    // Held up, the program is sure to be slower than the script.
    signal_probe("STOP");
    press("C-z");
    signal_probe("CONT");
    ASSERT_TRUE(shell_works());

    enter("fg");
    ASSERT_TRUE(appears("probe 0"));
    type("c");
    ASSERT_TRUE(appears("probe 1"));
    press("C-z");
    ASSERT_TRUE(shell_works());
    enter("fg");
    ASSERT_TRUE(appears("probe 1"));
    // 7 and the first q go to probe 1 and the second q to probe 0, after which the script goes on
    // to its echo.
    type("7qq");
    ASSERT_TRUE(appears("over"));
    EXPECT_THAT(screen(), HasSubstr("probe 1 ↑╔←: 37\n"));
    EXPECT_TRUE(shell_works());
}

TEST_F(console_session, a_missing_or_small_terminal_is_refused_in_one_line)
{
    const command_result without = shell(shell_quoted(CONSOLE_PROBE));
    EXPECT_EQ(without.exit_code, 1);
    EXPECT_EQ(without.output, "console_probe: this program needs a terminal\n");

    start_shell(80, 23);
    enter(shell_quoted(CONSOLE_PROBE) + "; echo status $?");
    ASSERT_TRUE(appears("status 1"));
    EXPECT_THAT(screen(), HasSubstr("the terminal is 80 x 23 and must be at least 80 x 24\n"));
}

TEST_F(console_session, only_changes_are_sent_and_a_waiting_program_sleeps)
{
    setenv("LC_ALL", "C", 1);
    pty_program probe{{CONSOLE_PROBE}};
    EXPECT_THAT(probe.read_until("\x1b[1;13H"), HasSubstr("probe 0 ^+<:"));
    probe.send("1");
    // The heading ends in column 12. The blank before 31 is already on the screen in column 13, so
    // only the digits are sent, from column 14.
    EXPECT_EQ(probe.read_until("31"), "\x1b[1;14H31");
    probe.send("o");
    EXPECT_THAT(probe.read_until("probe 1"), Not(HasSubstr("\x1b[2J")));

    probe.await_idle();
    // A program that polled would add voluntary switches during the 200 ms; a blocked one adds
    // none.
    const long wakings = probe.status_figure("voluntary_ctxt_switches");
    usleep(200000);
    EXPECT_EQ(probe.status_figure("voluntary_ctxt_switches"), wakings);

    probe.hang_up();
    EXPECT_EQ(WTERMSIG(probe.wait_status()), SIGHUP);
}

TEST_F(console_session, the_calculator_writes_its_result)
{
    start_shell();
    enter("zevon CALCULATOR");
    ASSERT_TRUE(appears("ZEV ON BOARD CALCULATOR"));
    enter("1 / 0");
    // Turns 1 / 0 into 1 / -4: the division by zero must leave the line open to editing.
    press("BSpace");
    enter("-4");
    ASSERT_TRUE(shell_works());
    // The double is BFD0000000000000, stored low byte first. The length is given because the bytes
    // begin with zeros, which would end a C string.
    EXPECT_EQ(bytes_of("CALCRET.KPL"), std::string("\0\0\0\0\0\0\xD0\xBF", 8)); // -0.25
}

} // namespace
