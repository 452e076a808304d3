/*
 * Exercises the text field through its editing keys, refusals, fixed positions and exits. The
 * fixture keeps the text between calls and opens the field empty unless a test asks for the old
 * text. Keys are queued first and the field then consumes them, so checks between keys see it
 * during editing. The text, the cells and the result code are compared separately, because on some
 * exits the screen and the stored text differ.
 */
#include "common/input/text_field.h"
#include "common/screen/ui_flags.h"
#include "tests/rig/console_test.h"

namespace {

using enum field_start;

constexpr text_field_rule PLAIN{.width = 12, .pad = true};
// Blanks in the template are places to type in; the hyphen is fixed and is skipped by the cursor.
constexpr text_field_rule PHONE{.width = 8, .template_text = "   -    "};

class text_field : public console_test {
protected:
    entry_result edit(const text_field_rule& rule, field_start start = empty)
    {
        return enter_text_field(10, 20, text, rule, start);
    }

    std::string text;
};

TEST_F(text_field, editing_keys)
{
    // F5 and F6 act like the left and right arrows, and with Ctrl they move by words. End clears
    // from the cursor on, after which Right goes no further, so X lands directly behind "one ". In
    // the last position a new letter replaces the old one, so b takes the place of a.
    const struct {
        std::vector<key_code> typed;
        std::string result;
    } cases[]{
        {{'X'}, "Xne two six "},
        {{KEY_CTRL_RIGHT, KEY_CTRL_F6, 'X'}, "one two Xix "},
        {{KEY_CTRL_END, KEY_CTRL_LEFT, KEY_CTRL_F5, 'X', KEY_CTRL_F9, 'Y'}, "Yne Xwo six "},
        {{KEY_F6, KEY_RIGHT, KEY_F5, KEY_INS, 'X', KEY_F7}, "oXne two six"},
        {{KEY_DEL, KEY_F8}, "e two six   "},
        {{KEY_CTRL_RIGHT, KEY_END, KEY_RIGHT, 'X'}, "one X       "},
        {{KEY_CTRL_END, KEY_BACKSPACE, KEY_BACKSPACE}, "one two s   "},
        {{KEY_CTRL_END, 'a', 'b'}, "one two sixb"},
        {{KEY_RIGHT, KEY_F9, 'X', KEY_PAGE_UP, 1, KEY_F3}, "X           "},
    };
    for (const auto& [typed, result] : cases) {
        text = "one two six";
        console.typed_ahead.assign(typed.begin(), typed.end());
        keys(KEY_DOWN);
        EXPECT_EQ(edit(PLAIN, show_old), RESULT_OK);
        EXPECT_EQ(text, result);
    }
}

TEST_F(text_field, a_refusal_shows_until_the_next_key_and_changes_nothing)
{
    use_color();
    // All these rules apply at once, so each key below must meet the message that belongs to it.
    const text_field_rule strict{.width = 5,
                                 .no_blanks = true,
                                 .no_punctuation = true,
                                 .digits_only = true,
                                 .input_required = true,
                                 .completion_required = true};
    keys(KEY_ENTER, see(23, 33, "  Input Required  ", 0x2F), "123", see_no("Required"));
    // Three of five digits satisfy the first requirement but not the second; the cursor waits
    // behind them in column 23.
    keys(KEY_ENTER, see(23, 33, "  Completion Required  "), see_cursor(10, 23));
    keys("!", see(23, 27, "  Punctuation Not Allowed  "), " ", see(23, 27, "  Blanks Not Allowed      "));
    keys("x", see(23, 35, "  Only Digits  "), KEY_TAB, see(23, 27, "  No Defaults Defined  "));
    keys(KEY_F2, see(23, 33, "  F2 Not Allowed  "), KEY_INS, see(23, 33, "  Insert Not Allowed  "));
    // Left moves onto the 3 and the refused backspace must not delete the 2. Right then goes back
    // behind the 3, where 45 completes the field.
    keys(KEY_LEFT, KEY_BACKSPACE, see(23, 21, "  Destructive Backspace Not Allowed  "));
    keys(see(10, 20, "123__", 0x2F), KEY_RIGHT, "45", KEY_ENTER);
    EXPECT_EQ(edit(strict), RESULT_OK);
    EXPECT_TRUE(shows(10, 20, "12345", 0x1F));
    EXPECT_TRUE(is_blank({23, 1, 23, 80}));
}

TEST_F(text_field, the_last_position_can_end_the_field_or_ring)
{
    keys("abc");
    EXPECT_EQ(edit({.width = 3, .upper_case = true, .auto_exit = true}), RESULT_OK);
    EXPECT_EQ(text, "ABC");
    // Both c and d land in the last position, so the bell rings twice and d replaces c.
    keys("abcd", KEY_ENTER);
    edit({.width = 3, .bell_at_end = true});
    EXPECT_EQ(text, "abd");
    EXPECT_EQ(console.bells, 2);
    // A typed blank counts as input, unlike an untouched field.
    keys(" ", KEY_ENTER);
    EXPECT_EQ(edit({.width = 3, .input_required = true}), RESULT_OK);
}

TEST_F(text_field, fixed_positions_keep_their_places)
{
    // After three digits the cursor jumps over the hyphen in column 23 to column 24, and Left
    // jumps back to 22.
    keys(see(10, 20, "___-____"), "555", see_cursor(10, 24), KEY_LEFT, see_cursor(10, 22), KEY_RIGHT);
    // Deleting the first digit of 555-1234 pulls the others across the hyphen, giving 551-234 and
    // one free place.
    keys(KEY_BACKSPACE, see(10, 20, "55_-____"), "51234", KEY_CTRL_HOME, KEY_DEL, KEY_ENTER);
    edit(PHONE);
    EXPECT_EQ(text, "551-234 ");
    EXPECT_TRUE(shows(10, 20, "551-234_"));
}

TEST_F(text_field, ways_out)
{
    use_color();
    ui_flags.prev_field_allowed = true;
    write_bytes("ZEVDSET.KPL", "");
    // Unlike in the number fields, Esc keeps the typed X when the old text was shown. When the
    // field started empty it returns blanks, while Tab still stores the X although the cells show
    // an empty field. Only help leaves the editing color on.
    const struct {
        key_code key;
        field_start start;
        entry_result result;
        std::string text, shown;
        int attribute;
    } cases[]{
        {KEY_ESC, show_old, RESULT_ESC, "Xb  ", "Xb  ", 0x1F},
        {KEY_ESC, empty, RESULT_ESC, "    ", "____", 0x1F},
        {KEY_TAB, empty, RESULT_TAB, "X   ", "____", 0x1F},
        {KEY_F2, show_old, RESULT_LOOKUP, "Xb  ", "Xb  ", 0x1F},
        {KEY_UP, show_old, RESULT_PREVIOUS, "Xb  ", "Xb__", 0x1F},
        {KEY_F1, show_old, RESULT_HELP, "Xb  ", "Xb__", 0x2F},
    };
    for (const auto& expected : cases) {
        text = "ab";
        keys("X", KEY_F4, KEY_F10, expected.key);
        EXPECT_EQ(
            edit({.width = 4, .pad = true, .lookup_allowed = true, .tab_allowed = true}, expected.start),
            expected.result);
        EXPECT_EQ(text, expected.text);
        EXPECT_TRUE(shows(10, 20, expected.shown, expected.attribute));
    }
    EXPECT_THAT(programs.calls, testing::IsEmpty());
}

TEST_F(text_field, hot_keys_work_without_the_settings_file_and_editing_without_memory)
{
    // The row for messages cannot be saved, yet editing goes on and the last message stays. The x
    // closes the key list, so only a and b reach the text.
    fail_next_save_of({23, 21, 23, 59});
    keys(acknowledge_no_memory(), "a", KEY_F1, KEY_F4, see("LIST OF KEYS"), "x", KEY_TAB, "b", KEY_ENTER);
    EXPECT_EQ(edit(PLAIN), RESULT_OK);
    EXPECT_EQ(text, "ab          ");
    EXPECT_TRUE(mentions("No Defaults Defined"));
}

} // namespace
