// The rig for tests in process: scripted keys in, a clock that does not wait, and the cells out.
#pragma once

#include "common/screen/rectangle.h"
#include "platform/console_kit/console_device.h"
#include "platform/dos/programs.h"
#include "tests/rig/failing_allocation.h"
#include "tests/rig/scratch_directory.h"

#include <deque>
#include <functional>
#include <variant>

// Thrown when the code under test wants a key and the script has none left.
struct out_of_keys {};
// Thrown in place of a successful overlay, and of the end of the program.
struct program_replaced {};
struct program_ended {
    int exit_code;
};

// A step that lets a wait with a time limit run out.
struct no_key_in_time {};

class scripted_console final : public console_device {
public:
    using step = std::variant<key_code, std::function<void()>, no_key_in_time>;

    video_memory& video() override { return memory; }
    std::optional<key_code> peek_key(std::optional<std::chrono::milliseconds> patience) override;
    void drop_key() override { typed_ahead.pop_front(); }
    void sound_bell() override { ++bells; }
    void pause(std::chrono::milliseconds time) override { paused += time; }

    video_memory memory;
    video_memory when_keys_ran_out;
    std::deque<step> script;          // happens step by step, each time the program waits
    std::deque<key_code> typed_ahead; // is there already
    std::function<void()> on_look;    // happens when the program looks for a key, which shows the screen
    int bells = 0;
    std::chrono::milliseconds paused{0};
};

class recording_loader final : public program_loader {
public:
    void overlay(const program_call& call) override;
    int run(const program_call& call) override;
    void end(int exit_code) override { throw program_ended{exit_code}; }

    // The file, then each argument in brackets.
    std::vector<std::string> calls;
    bool overlay_succeeds = false;
    std::function<int(const program_call&)> child = [](const program_call&) { return 0; };
};

class console_test : public scratch_test {
protected:
    console_test();
    ~console_test() override;

    // Texts, key codes, no_key_in_time, and functions that look at the screen at that moment.
    template <typename... Steps>
    void keys(Steps&&... steps)
    {
        (add_step(std::forward<Steps>(steps)), ...);
    }

    // Runs until the script is used up, and leaves the screen as it was while the program waited.
    void run_until_waiting(const std::function<void()>& program);

    // Rows and columns count from 1.
    std::string text_at(int row, int col, int length) const;
    int attribute_at(int row, int col) const;
    std::pair<int, int> cursor() const;
    testing::AssertionResult shows(int row, int col, std::string_view text, int attribute = -1) const;
    testing::AssertionResult shows_box(const rectangle& area, int attribute = -1) const;
    testing::AssertionResult is_blank(const rectangle& area) const;
    // Anywhere on the screen.
    testing::AssertionResult mentions(std::string_view text) const;

    // Steps for the script that check the screen when their turn comes.
    std::function<void()> see(int row, int col, const std::string& text, int attribute = -1);
    std::function<void()> see(const std::string& text);
    std::function<void()> see_no(const std::string& text);
    std::function<void()> see_cursor(int row, int col);
    // Sees that a region could not be saved, and answers the message.
    std::function<void()> acknowledge_no_memory();

    // Fills the screen with a pattern, so that a region put back wrongly shows.
    void scribble();
    static void use_color();

    scripted_console console;
    recording_loader programs;

private:
    void add_step(std::string_view text);
    void add_step(scripted_console::step step) { console.script.push_back(std::move(step)); }
    testing::AssertionResult verdict(bool passed) const;
};

// What every program finds at its start.
void reset_user_interface();
