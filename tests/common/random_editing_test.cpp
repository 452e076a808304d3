/*
 * Feeds long runs of random keys to the field and block editors and checks that lengths, ranges
 * and letters hold. The first test works through the complete editors and reopens them whenever a
 * key ends one. The second calls the block operations directly and compares each step with a plain
 * string that serves as the model.
 */
#include "common/input/number_field.h"
#include "common/input/text_block.h"
#include "common/input/text_block_editor.h"
#include "common/input/text_field.h"
#include "platform/support/text.h"
#include "tests/rig/console_test.h"
#include "tests/rig/random_keys.h"

namespace {

class random_editing : public console_test {
protected:
    // Opens the editor again each time a key ends it.
    void edit_at_random(const std::function<void()>& editor)
    {
        for (int i = 0; i < 10000; ++i)
            keys(random_key(random));
        // The loop ends by itself only on a failure; otherwise the run stops when the editor waits
        // and the queue is empty.
        run_until_waiting([&] {
            while (!HasFailure())
                editor();
        });
    }

    // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
    std::mt19937 random{1};
};

TEST_F(random_editing, fields_keep_their_lengths_and_ranges)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the template. Without it the text would end after two
    // characters instead of six.
    for (const text_field_rule& rule : {text_field_rule{.width = 1},
                                        {.width = 9, .pad = true},
                                        {.width = 6, .template_text = "  \0 / "sv},
                                        {.width = 4, .template_text = "(  )"}}) {
        std::string text;
        edit_at_random([&] {
            enter_text_field(5, 10, text, rule, field_start::show_old);
            EXPECT_EQ(length_of(text), rule.width);
        });
    }
    int number = 0;
    double money = 0;
    edit_at_random([&] {
        enter_long_field(6, 10, number, {.width = 3, .sign_allowed = true}, field_start::show_old);
        EXPECT_LT(std::abs(number), 1000);
    });
    // Two of the four digits are decimals, so the amount stays below 100.
    edit_at_random([&] {
        enter_money_field(7, 20, money, {.width = 4, .sign_allowed = true}, field_start::show_old);
        EXPECT_LT(std::abs(money), 100);
    });
    std::vector<std::string> lines(3);
    edit_at_random([&] {
        edit_text_block(lines, 12, 5, 6, true);
        EXPECT_THAT(lines, testing::Each(testing::SizeIs(6)));
    });
    // The widest text field covers columns 10 to 18, so anything from column 19 on was written
    // outside it.
    EXPECT_TRUE(is_blank({5, 19, 6, 80}));
}

std::string letters_of(std::string text)
{
    std::erase(text, ' ');
    return text;
}

TEST_F(random_editing, inserting_and_deleting_never_lose_or_reorder_letters)
{
    constexpr int WIDTH = 9;
    std::vector<std::string> lines(3, blanks(WIDTH));
    for (int i = 0; i < 100000; ++i) {
        text_block block{lines, WIDTH, static_cast<int>(random() % 3),
                         static_cast<int>(random() % (WIDTH + 1)), true};
        // The model is taken before the edit, since both calls may move words and the cursor.
        // Column 9 lies behind the last character: a letter goes in before the next line, and
        // deleting there removes nothing.
        std::string expected = lines[0] + lines[1] + lines[2];
        const int place = block.editor_line * WIDTH + block.editor_column;
        // Eleven of the 25 entries delete and ten are letters, which keeps the block from staying
        // full.
        const char key = "abcdefghij   \r\b\b\b\b\b\b\b\b\b\b\b"[random() % 25];
        if (key == '\b') {
            expected.erase(place, block.editor_column < WIDTH ? 1 : 0);
            delete_char_reflow(block);
        } else if (place_typed_char(block, key) && is_letter(key)) {
            expected.insert(place, 1, key);
        }
        ASSERT_THAT(lines, testing::Each(testing::SizeIs(WIDTH)));
        // Blanks are left out because wrapping moves them; letters must match in number and order.
        ASSERT_EQ(letters_of(lines[0] + lines[1] + lines[2]), letters_of(expected)) << "step " << i;
    }
}

} // namespace
