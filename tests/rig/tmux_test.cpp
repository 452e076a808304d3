/*
 * Drives a real terminal from outside: keys go in through tmux commands, and their effect is read
 * back from captured screens. Since programs answer in their own time, the checks poll the screen
 * rather than look once. start_shell comes first, because it starts the server and records the
 * terminal mode with which shell_works compares.
 */
#include "tests/rig/tmux_test.h"

#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::string_view PROMPT = "shell>";

} // namespace

tmux_test::~tmux_test()
{
    // Runs before scratch_test removes the directory with the server's socket; the server would
    // otherwise outlive the test.
    tmux("kill-server");
}

void tmux_test::start_shell(int columns, int rows)
{
    // dash has no line editor that would mend the terminal's mode and so hide a fault.
    const std::string command =
        "exec env LC_ALL=C.UTF-8 TERM=tmux-256color PS1='shell> ' PATH=" + shell_quoted(PLENDA_BIN_DIR) +
        ":\"$PATH\" dash -i";
    tmux(formatted("new-session -d -x %d -y %d %s", columns, rows, shell_quoted(command).c_str()));
    ASSERT_TRUE(appears(std::string{PROMPT}));
    // The sum keeps the wait from matching the typed command itself: only its output reads
    // started2.
    enter("stty -g > \"$HOME/.mode\"; clear; echo started$((1+1))");
    ASSERT_TRUE(appears("started2"));
}

std::string tmux_test::tmux(const std::string& command) const
{
    return shell("SHELL=/bin/sh tmux -u -f /dev/null -S " + shell_quoted(directory() + "/.tmux") + ' ' +
                 command)
        .output;
}

void tmux_test::press(const std::string& key_names) const
{
    // Left unquoted so that the shell splits the names: C-c 1 c is three keys.
    tmux("send-keys " + key_names);
}

void tmux_test::type(const std::string& text) const
{
    // With -l a word like Enter is typed as letters, and -- lets the text begin with a dash, as -4
    // does.
    tmux("send-keys -l -- " + shell_quoted(text));
}

void tmux_test::enter(const std::string& text) const
{
    type(text + '\r');
}

std::string tmux_test::screen() const
{
    return tmux("capture-pane -p");
}

std::string tmux_test::screen_with_colors() const
{
    return tmux("capture-pane -p -e");
}

testing::AssertionResult tmux_test::appears(const std::string& text) const
{
    return eventually([&] { return screen().find(text) != std::string::npos; }) << "waiting for " << text;
}

testing::AssertionResult tmux_test::disappears(const std::string& text) const
{
    // Succeeds at once if the text has not come yet, so a caller has to know that it was there.
    return eventually([&] { return screen().find(text) == std::string::npos; }) << "still there: " << text;
}

testing::AssertionResult tmux_test::eventually(const std::function<bool()>& condition) const
{
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return testing::AssertionFailure() << '\n' << screen();
        std::this_thread::sleep_for(10ms);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult tmux_test::shell_works() const
{
    if (auto prompt = eventually([&] { return without_trailing(screen(), " \n").ends_with(PROMPT); });
        !prompt)
        return prompt << "no prompt";
    enter("clear; stty -g | cmp - \"$HOME/.mode\" && echo mode$((1+1))");
    return appears("mode2");
}
