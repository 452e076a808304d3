// The rig for the real executables: a shell in a tmux server of the test's own.
#pragma once

#include "tests/rig/scratch_directory.h"

#include <functional>

class tmux_test : public scratch_test {
protected:
    ~tmux_test() override;

    // The shell inherits the test's environment and directory, and has the built programs on its PATH.
    void start_shell(int columns = 80, int rows = 25);
    std::string tmux(const std::string& command) const;

    // tmux's names of keys, separated by blanks.
    void press(const std::string& key_names) const;
    void type(const std::string& text) const;
    void enter(const std::string& text) const;

    std::string screen() const;
    std::string screen_with_colors() const;
    // These wait, and give up after a good while.
    testing::AssertionResult appears(const std::string& text) const;
    testing::AssertionResult disappears(const std::string& text) const;
    testing::AssertionResult eventually(const std::function<bool()>& condition) const;
    // The prompt is back, and the terminal is in the mode in which the shell left it.
    testing::AssertionResult shell_works() const;
};
