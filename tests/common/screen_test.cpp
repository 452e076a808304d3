/*
 * Checks what the screen writers, frames, message boxes, windows, banner and menus leave in
 * simulated video memory, as characters, attributes and cursor position. Tests that open something
 * over existing content scribble on the screen first and compare it with a snapshot afterwards.
 * Attributes combine a background and a foreground, so the pair 4 and 15 appears as 0x4F. Windows
 * and saved colors are stacks, which is why the order of opening, closing and restoring matters.
 */
#include "common/input/keys.h"
#include "common/input/number_menu.h"
#include "common/screen/banner.h"
#include "common/screen/message_box.h"
#include "common/screen/popup.h"
#include "common/screen/window.h"
#include "common/screen/writers.h"
#include "tests/rig/console_test.h"

namespace {

using enum color_change;
using screen = console_test;

TEST_F(screen, each_writer_has_a_color_rule_and_a_monochrome_rule)
{
    const struct {
        std::function<void()> write;
        // The cursor column tells the writers apart: for two characters from column 3 it is 5
        // behind the text, 4 on its last character, or 3 when the cursor stays at the start.
        int row, in_color, in_monochrome, cursor_col;
    } cases[]{
        {[] { print_text(5, 3, "xx"); }, 5, 0x1F, 0x07, 5},
        {[] { print_text(24, 3, "xx"); }, 24, 0x1F, 0x07, 4},
        {[] {
             print_color(24, 3, "xx", {4, 15});
         },
         24, 0x4F, 0x70, 4},
        {[] { print_reverse(24, 3, "xx"); }, 24, 0x70, 0x70, 5},
        {[] { print_blink(5, 3, "xx"); }, 5, 0x9F, 0x87, 5},
        {[] { print_status_line(3, "xx"); }, 24, 0x71, 0x07, 4},
        {[] { printf_text(24, 3, "%s", "xx"); }, 24, 0x1F, 0x07, 5},
        {[] {
             printf_color(5, 3, {5, 15}, "x%c", 'x');
         },
         5, 0x5F, 0x70, 5},
        {[] { printf_status_line(3, "xx"); }, 24, 0x71, 0x07, 5},
        {[] { repeat_char(5, 3, 2, 'x'); }, 5, 0x1F, 0x07, 5},
        {[] {
             repeat_char_color(5, 3, 2, 'x', {2, 15});
         },
         5, 0x2F, 0x07, 3},
    };
    for (const bool color : {true, false}) {
        set_color_mode(color);
        for (const auto& [write, row, in_color, in_monochrome, cursor_col] : cases) {
            // Clearing the memory keeps the text of the writer before from satisfying the check.
            console.memory = {};
            write();
            EXPECT_TRUE(shows(row, 3, "xx", color ? in_color : in_monochrome));
            EXPECT_EQ(cursor(), std::pair(row, cursor_col));
        }
    }
}

TEST_F(screen, text_is_centered_and_never_leaves_its_row)
{
    print_centered(12, std::string(21, 'c'));
    // For 21 characters the start is column 29, half of the 59 spare cells rounded down.
    EXPECT_TRUE(shows(12, 28, ' ' + std::string(21, 'c') + ' '));
    print_text(3, 79, std::string(5000, 'x'));
    print_text(26, 1, "below");
    // The text begins two cells left of column 1, so l and e are cut off and f lands in column 1.
    print_text(6, -1, "left");
    repeat_char(25, 80, 500, 'y');
    EXPECT_TRUE(shows(3, 78, " xx"));
    EXPECT_TRUE(is_blank({4, 1, 5, 80}));
    EXPECT_TRUE(shows(6, 1, "ft "));
    EXPECT_EQ(cursor(), std::pair(25, 80));
}

TEST_F(screen, colors_come_back_in_reverse_order)
{
    EXPECT_TRUE(set_colors(save_and_set, {4, 15}));
    EXPECT_EQ(current_colors(), (color_pair{0, 15})) << "monochrome changes nothing";

    use_color();
    EXPECT_TRUE(set_colors(save_and_set, {4, 15}));
    // The pair is applied although the call returns false; text in equal colors could not be read.
    EXPECT_FALSE(set_colors(save_and_set, {7, 7}));
    EXPECT_EQ(current_colors(), (color_pair{7, 7}));

    // The third saved pair makes the list ask for room for four. When that fails, the matching
    // restore must take nothing off the list, or it would bring back 4 and 15 too early.
    fail_next_allocation_of(4 * sizeof(color_pair));
    EXPECT_FALSE(set_colors(save_and_set, {2, 1}));
    set_colors(restore);
    EXPECT_EQ(current_colors(), (color_pair{7, 7}));

    EXPECT_TRUE(set_colors(restore));
    EXPECT_EQ(current_colors(), (color_pair{4, 15}));
    EXPECT_TRUE(set_colors(restore));
    EXPECT_FALSE(set_colors(restore));
    EXPECT_EQ(current_colors(), (color_pair{1, 15}));
}

TEST_F(screen, the_standard_frame_in_both_modes)
{
    header_practice_name = "Elm Street Vets";
    scribble();
    clear_work_screen();
    draw_screen_header("TITLE");
    EXPECT_TRUE(shows(1, 1, " Elm Street Vets ", 0x07));
    EXPECT_TRUE(shows(23, 1, std::string(80, '\xCD'), 0x07));
    // In monochrome, row 25 keeps its scribbles; after clearing in color, its first cell is blank.
    EXPECT_FALSE(is_blank({25, 1, 25, 80}));

    use_color();
    clear_work_screen();
    draw_screen_header("TITLE");
    EXPECT_TRUE(shows(1, 69, " TITLE      ", 0x71));
    EXPECT_TRUE(shows(2, 1, std::string(80, '\xC4'), 0x1F));
    EXPECT_EQ(attribute_at(24, 1), 0xF7);
    EXPECT_TRUE(shows(25, 1, " ", 0x07));
}

TEST_F(screen, the_message_box_drops_waiting_keys_and_puts_the_screen_back)
{
    use_color();
    scribble();
    video_memory before = console.memory;
    // The waiting x must be dropped, or it would close the box before the checks run.
    console.typed_ahead = {'x'};
    keys(
        [&] {
            EXPECT_TRUE(shows_box({11, 5, 16, 75}, 0x4F));
        },
        see(13, 37, "BROKEN", 0x4F), see(15, 26, " PRESS ANY KEY TO CONTINUE ", 0x70), KEY_ENTER);
    message_box("BROKEN");
    EXPECT_TRUE(shows(24, 2, "Press Any Key To Continue    ", 0x71));
    // The box leaves its prompt on row 24, which is index 23, so that row is taken out of the
    // comparison.
    before.cells[23] = console.memory.cells[23];
    EXPECT_EQ(console.memory.cells, before.cells);
}

TEST_F(screen, a_key_sent_the_moment_a_box_shows_is_its_answer)
{
    // The plus signs turn both lambdas into the same function pointer type, which the list needs.
    for (const auto& show_box : {+[] { message_box("ESC"); }, +[] { check_key_pressed(); }}) {
        bool answered = false;
        console.typed_ahead = {'x'};
        // Esc arrives at the first look for a key after the box is visible. Code that empties the
        // keyboard after drawing would discard it and then wait without a key; emptying must come
        // before drawing. The exchange sends the key only once.
        console.on_look = [&] {
            if (mentions("ESC") && !std::exchange(answered, true))
                console.typed_ahead.push_back(KEY_ESC);
        };
        EXPECT_NO_THROW(show_box());
        EXPECT_TRUE(answered);
    }
}

TEST_F(screen, a_region_that_cannot_be_saved_is_reported_on_the_status_line)
{
    EXPECT_FALSE(save_region({5, 5, 4, 9}));
    // Both sides are reversed here, so height and width are each -1 and their product is a
    // plausible 1. Each must be checked by itself.
    EXPECT_FALSE(save_region({5, 5, 3, 3}));

    scribble();
    const video_memory before = console.memory;
    fail_next_save_of({10, 20, 17, 60});
    keys(acknowledge_no_memory());
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_FALSE((popup{{10, 20, 17, 60}, BOX_COLORS}));
    EXPECT_EQ(console.memory.cells, before.cells);

    // Without a saved region the box still shows its text and waits for Enter, but it stays on the
    // screen.
    fail_next_save_of({11, 5, 16, 75});
    keys(acknowledge_no_memory(), KEY_ENTER);
    message_box("STAYS");
    EXPECT_TRUE(mentions("STAYS"));
}

TEST_F(screen, windows_stack_and_their_writers_count_from_the_frame)
{
    use_color();
    scribble();
    const video_memory before = console.memory;
    // The size is that of the inside: 3 by 20 plus the frame covers rows 5 to 9 and columns 10 to
    // 31.
    ASSERT_TRUE(open_window(5, 10, 3, 20, {7, 1}));
    EXPECT_TRUE(shows_box({5, 10, 9, 31}, 0x71));
    window_print_centered(2, "middle");
    EXPECT_TRUE(shows(7, 18, "middle", 0x1F));
    ASSERT_TRUE(open_window(6, 12, 1, 4, {4, 15}));
    window_printf(1, 1, "%d", 42);
    EXPECT_TRUE(shows(7, 13, "42"));
    // The third call finds no window left and must change nothing.
    for (int i = 0; i < 3; ++i)
        close_window();
    EXPECT_EQ(console.memory.cells, before.cells);
}

TEST_F(screen, the_banner_pauses_only_on_request)
{
    use_color();
    show_banner(banner_pause::none);
    EXPECT_EQ(console.paused.count(), 0);
    EXPECT_TRUE(shows_box({1, 17, 15, 63}, 0x70));
    EXPECT_TRUE(shows(8, 42, std::string(20, '\xDB'), 0x44));
    EXPECT_TRUE(shows(22, 29, "VESK'S PLENDA SOFTWARE", 0x4F));
    EXPECT_EQ(cursor(), std::pair(24, 63));
    show_banner(banner_pause::two_seconds);
    // The pause is 36 ticks of the PC clock at 18.2 per second, about 1978 milliseconds.
    EXPECT_NEAR(console.paused.count(), 36 / 18.2 * 1000, 10);
}

constexpr std::string_view MENU_ITEMS[]{"0123456789", "fifteen letters", "twelve chars"};

TEST_F(screen, the_numbered_menu_stays_open_between_choices)
{
    use_color();
    // With three items 0 and 4 are no choices, and Esc, F2 and Enter do not leave this menu
    // either, so the call ends only at 2.
    keys("04", KEY_ESC, KEY_F2, KEY_ENTER, see_cursor(24, 80), "2");
    EXPECT_EQ(open_number_menu(5, 10, {.tab_allowed = true}, 0, "PICK", MENU_ITEMS), 2);
    EXPECT_TRUE(shows_box({5, 10, 11, 30}, 0x71));
    EXPECT_TRUE(shows(5, 17, " PICK ", 0x5F));
    EXPECT_TRUE(shows(7, 12, "1", 0x5F));
    EXPECT_TRUE(shows(8, 14, "fifteen letters", 0x5F));

    // The choice made before loses its highlight when the menu resumes.
    keys(see(8, 14, "fifteen letters", 0x1F), KEY_TAB, KEY_F1);
    EXPECT_EQ(resume_number_menu(), RESULT_TAB);
    EXPECT_EQ(resume_number_menu(), RESULT_HELP);
    close_number_menu();
    EXPECT_TRUE(is_blank(WHOLE_SCREEN));
    EXPECT_EQ(resume_number_menu(), 0);
}

TEST_F(screen, the_numbered_menu_asks_its_callback_and_fails_cleanly)
{
    int calls = 0;
    // A callback result of 0 keeps the menu waiting, and any other value, here 77, becomes its
    // result.
    keys(KEY_ESC, "9");
    EXPECT_EQ(
        open_number_menu(5, 10, {.callback = [&] { return ++calls == 2 ? 77 : 0; }}, 30, "", MENU_ITEMS), 77);

    // The menu above is still open, so a second window makes the stack ask for two nodes; the
    // other size is that of three strings. After either failure the screen is unchanged and only
    // the first window remains.
    for (const std::size_t size : {2 * sizeof(window_node), 3 * sizeof(std::string)}) {
        const video_memory before = console.memory;
        fail_next_allocation_of(size);
        EXPECT_EQ(open_number_menu(15, 10, {}, 0, "", MENU_ITEMS), -1);
        EXPECT_EQ(console.memory.cells, before.cells);
        EXPECT_EQ(window_stack.size(), 1U);
    }
}

} // namespace
