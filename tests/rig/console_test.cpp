/*
 * Lets a program run inside the test process with its console and its loader replaced by members
 * of the fixture. The constructor puts them behind the global pointers and clears the shared
 * screen state; keys then fills the script, which peek_key works off whenever the program waits. A
 * check in the script thus sees the screen between two keys. With no key left, peek_key throws,
 * because the program would otherwise wait forever, and a step left over fails in the destructor.
 */
#include "tests/rig/console_test.h"

#include "common/input/number_menu.h"
#include "common/screen/frames.h"
#include "common/screen/ui_flags.h"
#include "common/screen/window.h"
#include "platform/dos/database_engine.h"
#include "platform/support/code_page.h"
#include "platform/support/text.h"

namespace {

std::string describe(const program_call& call)
{
    std::string text = call.file;
    for (const std::string& argument : call.arguments)
        text += " [" + argument + ']';
    return text;
}

} // namespace

std::optional<key_code> scripted_console::peek_key(std::optional<std::chrono::milliseconds> patience)
{
    // An empty patience means waiting without limit, and an empty optional does not equal zero.
    const bool only_looking = patience == std::chrono::milliseconds{0};
    if (on_look)
        on_look();
    while (typed_ahead.empty()) {
        // A mere look takes nothing from the script, so a program that polls cannot use up steps
        // meant for its next wait.
        if (only_looking)
            return std::nullopt;
        if (script.empty()) {
            // Kept before the throw, since unwinding may close windows and redraw the screen;
            // run_until_waiting puts this copy back.
            when_keys_ran_out = memory;
            throw out_of_keys{};
        }
        const step next = std::move(script.front());
        script.pop_front();
        // A no_key_in_time step ends just a wait that has a limit; in a wait without one it is
        // used up and the loop goes on.
        if (const auto* key = std::get_if<key_code>(&next))
            typed_ahead.push_back(*key);
        else if (const auto* action = std::get_if<std::function<void()>>(&next))
            (*action)();
        else if (patience)
            return std::nullopt;
    }
    return typed_ahead.front();
}

void recording_loader::overlay(const program_call& call)
{
    calls.push_back(describe(call));
    if (overlay_succeeds)
        throw program_replaced{};
}

int recording_loader::run(const program_call& call)
{
    calls.push_back(describe(call));
    return child(call);
}

void reset_user_interface()
{
    ui_flags = {};
    color_stack = {};
    window_stack.clear();
    menu_stack.clear();
    header_practice_name.clear();
}

console_test::console_test()
{
    console_kit_device = &console;
    dos_program_loader = &programs;
    db_engine_resident = true;
    reset_user_interface();
}

console_test::~console_test()
{
    EXPECT_TRUE(verdict(console.script.empty())) << console.script.size() << " steps of the script are left";
    // A size that was never asked for would otherwise fail an allocation in a later test.
    fail_next_allocation_of(0);
    console_kit_device = nullptr;
    dos_program_loader = nullptr;
}

void console_test::add_step(std::string_view text)
{
    for (const char character : text)
        add_step(key_code{character});
}

void console_test::run_until_waiting(const std::function<void()>& program)
{
    try {
        program();
        ADD_FAILURE() << "it ended instead of waiting for a key" << verdict(false).message();
    } catch (const out_of_keys&) {
        console.memory = console.when_keys_ran_out;
    }
}

std::string console_test::text_at(int row, int col, int length) const
{
    std::string text;
    for (int i = 0; i < length; ++i) {
        const unsigned char character = console.memory.cells.at(row - 1).at(col - 1 + i).character;
        // A cell of 0 reads as a blank, so cleared and blank areas compare equal.
        text += character == 0 ? ' ' : static_cast<char>(character);
    }
    return text;
}

int console_test::attribute_at(int row, int col) const
{
    return console.memory.cells.at(row - 1).at(col - 1).attribute;
}

std::pair<int, int> console_test::cursor() const
{
    return {console.memory.cursor.row + 1, console.memory.cursor.column + 1};
}

testing::AssertionResult console_test::shows(int row, int col, std::string_view text, int attribute) const
{
    if (text_at(row, col, length_of(text)) != text)
        return verdict(false) << "expected \"" << text << "\" at " << row << ',' << col;
    for (int i = 0; attribute >= 0 && i < length_of(text); ++i)
        if (attribute_at(row, col + i) != attribute)
            return testing::AssertionFailure()
                   << '"' << text << "\" at " << row << ',' << col << " has attribute "
                   << attribute_at(row, col + i) << ", not " << attribute;
    return testing::AssertionSuccess();
}

testing::AssertionResult console_test::shows_box(const rectangle& area, int attribute) const
{
    // Only the corners of a double frame are compared, not its sides.
    for (const testing::AssertionResult& corner :
         {shows(area.top, area.left, "\xC9", attribute), shows(area.top, area.right, "\xBB", attribute),
          shows(area.bottom, area.left, "\xC8", attribute),
          shows(area.bottom, area.right, "\xBC", attribute)})
        if (!corner)
            return corner;
    return testing::AssertionSuccess();
}

testing::AssertionResult console_test::is_blank(const rectangle& area) const
{
    for (int row = area.top; row <= area.bottom; ++row)
        if (testing::AssertionResult result = shows(row, area.left, blanks(area.width())); !result)
            return result;
    return testing::AssertionSuccess();
}

testing::AssertionResult console_test::mentions(std::string_view text) const
{
    // A text that runs over the end of a row is not found. The row number is for see_no, whose
    // failure is a match.
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        if (text_at(row, 1, SCREEN_COLUMNS).find(text) != std::string::npos)
            return testing::AssertionSuccess() << "row " << row << " has \"" << text << '"';
    return verdict(false) << "expected \"" << text << '"';
}

std::function<void()> console_test::see(int row, int col, const std::string& text, int attribute)
{
    // Captured by value, because the step runs long after the arguments are gone.
    return [=, this] { EXPECT_TRUE(shows(row, col, text, attribute)); };
}

std::function<void()> console_test::see(const std::string& text)
{
    return [=, this] { EXPECT_TRUE(mentions(text)); };
}

std::function<void()> console_test::see_no(const std::string& text)
{
    return [=, this] { EXPECT_FALSE(mentions(text)); };
}

std::function<void()> console_test::see_cursor(int row, int col)
{
    return [=, this] { EXPECT_EQ(cursor(), std::pair(row, col)); };
}

std::function<void()> console_test::acknowledge_no_memory()
{
    return [this] {
        EXPECT_TRUE(shows(24, 11, "ZEV MEMORY ALLOCATION ERROR ON SAVE WINDOW - OUT OF MEMORY"));
        // Goes to typed_ahead, not to the end of the script, so that it answers this message
        // before any later step.
        console.typed_ahead.push_back(KEY_ENTER);
    };
}

void console_test::scribble()
{
    unsigned char next = 0;
    // Letters repeat after 23 cells, which does not divide the 80 of a row, so a region put back
    // one row or column off does not match. The braces evaluate left to right, so next has grown
    // before the attribute is taken.
    for (auto& row : console.memory.cells)
        for (cell& place : row)
            place = {static_cast<unsigned char>('a' + ++next % 23), static_cast<std::uint8_t>(next % 127)};
}

void console_test::use_color()
{
    set_color_mode(true);
}

// A pass carries no text; a failure brings the whole screen as UTF-8, so the message shows what
// stood there.
testing::AssertionResult console_test::verdict(bool passed) const
{
    if (passed)
        return testing::AssertionSuccess();
    std::string picture = "\n";
    for (const auto& row : console.memory.cells) {
        for (const cell& place : row)
            picture += code_page_utf8(place.character);
        trim_trailing_blanks(picture);
        picture += '\n';
    }
    return testing::AssertionFailure() << picture;
}
