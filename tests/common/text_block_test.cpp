#include "common/input/text_block_editor.h"
#include "platform/support/text.h"
#include "tests/rig/console_test.h"

namespace {

using lines = std::vector<std::string>;
using text_block_editor = console_test;

TEST_F(text_block_editor, wraps_and_reflows_words)
{
    constexpr bool REPLACE = false, INSERT = true;
    // Typing past the edge takes the last word along: X behind "one twelve" gives "one" and
    // "twelveX", which overwrites seven letters below. A word that fills the line cannot move, so
    // X starts the next line. An insertion that would push text out of the last line is refused
    // with a beep and changes nothing. In replace mode backspace only moves, while Del still pulls
    // words up.
    const struct {
        lines before;
        bool insert;
        int column;
        key_code key;
        lines after;
        std::pair<int, int> cursor; // line and column, from 0
        int beeps = 0;
    } cases[]{
        {{"one twelve", "abcdefghij", ""}, REPLACE, 10, 'X', {"one", "twelveXhij", ""}, {1, 7}},
        {{"abcdefghij", "next", ""}, REPLACE, 10, 'X', {"abcdefghij", "Xext", ""}, {1, 1}},
        {{"one twelve", "next", ""}, REPLACE, 10, ' ', {"one twelve", "next", ""}, {1, 0}},
        {{"one two", "", ""}, REPLACE, 3, KEY_BACKSPACE, {"one two", "", ""}, {0, 2}},
        {{"one two", "", ""}, INSERT, 1, 'X', {"oXne two", "", ""}, {0, 2}},
        {{"one twelve", "ab", ""}, INSERT, 6, 'X', {"one", "twXelve ab", ""}, {1, 3}},
        {{"one twelve", "ab cd ef", "g"}, INSERT, 0, 'X', {"Xone", "twelve ab", "cd ef g"}, {0, 1}},
        {{"one twelve", "", ""}, INSERT, 6, ' ', {"one tw", "elve", ""}, {0, 7}},
        {{"abcdefghij", "k", ""}, INSERT, 7, 'X', {"abcdefgX", "hij k", ""}, {0, 8}},
        {{"one two", "six", ""}, INSERT, 4, KEY_ENTER, {"one", "two six", ""}, {1, 0}},
        {{"one", "six", ""}, INSERT, 5, KEY_ENTER, {"one", " six", ""}, {1, 0}},
        {{"one", "one twelve", ""}, INSERT, 5, KEY_ENTER, {"one", "one twelve", ""}, {0, 5}, 1},
        {{"abcdefghij", "", ""}, INSERT, 9, 'X', {"abcdefghij", "", ""}, {0, 9}, 1},
        {{"a twelvety", "b twelvety", "c twelvety"},
         INSERT,
         0,
         'X',
         {"a twelvety", "b twelvety", "c twelvety"},
         {0, 0},
         1},
        {{"ones", "two six ab", "cd"}, REPLACE, 3, KEY_DEL, {"one two", "six ab cd", ""}, {0, 3}},
        {{"", "one", "two"}, REPLACE, 0, KEY_F8, {"one", "two", ""}, {0, 0}},
        {{"one", "two", ""}, REPLACE, 2, KEY_F9, {"", "two", ""}, {0, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.after));
        lines text = test.before;
        console.bells = 0;
        // The cursor reaches its column by stepping right from the start, before insert mode is
        // switched on.
        console.typed_ahead.assign(test.column, KEY_RIGHT);
        if (test.insert)
            keys(KEY_INS);
        // The cursor is checked while the editor still waits; Tab then ends it so that the text
        // can be compared.
        keys(test.key, see_cursor(12 + test.cursor.first, 5 + test.cursor.second), KEY_TAB);
        EXPECT_EQ(edit_text_block(text, 12, 5, 10, true), RESULT_OK);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(text[i], padded(test.after[i], 10));
        EXPECT_EQ(console.bells, test.beeps);
    }
}

TEST_F(text_block_editor, shows_its_mode_wraps_the_cursor_and_stops_at_the_end)
{
    use_color();
    lines text{"old", "old"};
    // The fourth letter finds no place in the last line of width 3, and Enter there brings the
    // cursor back to the first line. The blank after the key list closes it and does not enter the
    // text.
    keys(see(23, 1, " REPLACE MODE ", 0x21), "a", KEY_ENTER, "bcde", KEY_ENTER, see_cursor(12, 5), KEY_F4);
    keys(see("LIST OF KEYS"), " ", KEY_F7, see(23, 1, " INSERT MODE  "), KEY_DOWN, KEY_ENTER, "x", KEY_ESC);
    EXPECT_EQ(edit_text_block(text, 12, 5, 3, false), RESULT_ESC);
    EXPECT_EQ(text, (lines{"a  ", "bcd"}));
    EXPECT_TRUE(shows(13, 5, "bcd ", -1));
    EXPECT_EQ(console.bells, 3);
    EXPECT_TRUE(is_blank({23, 1, 23, 80}));

    // Both mode labels are 14 cells wide, which is the region saved here. If that fails, the
    // editor returns as if Esc had been pressed and leaves the text alone.
    fail_next_save_of({23, 1, 23, 14});
    keys(acknowledge_no_memory());
    EXPECT_EQ(edit_text_block(text, 12, 5, 3, false), RESULT_ESC);
    EXPECT_EQ(text[1], "bcd");
}

} // namespace
