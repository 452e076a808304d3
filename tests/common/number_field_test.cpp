/*
 * Drives the whole number and money fields through scripted keys and compares the stored value,
 * the cells on the screen and the result code. The fixture keeps one number and one money amount,
 * so a later call in the same test starts from what the earlier one stored. Calculator results
 * come through a file written by a fake child program. Both fields occupy the columns from 20 on,
 * which lets the checks share positions.
 */
#include "common/data/money.h"
#include "common/input/number_field.h"
#include "common/screen/ui_flags.h"
#include "platform/support/little_endian.h"
#include "tests/rig/console_test.h"

#include <cmath>

namespace {

using enum field_start;

class number_field : public console_test {
protected:
    entry_result edit_long(const numeric_field_rule& rule = {.width = 3})
    {
        return enter_long_field(10, 20, number, rule, show_old);
    }

    entry_result edit_money(const numeric_field_rule& rule = {.width = 7})
    {
        // Column 27 is the right end of the money field. Its seven digits and the point take eight
        // cells, 20 to 27.
        return enter_money_field(10, 27, money, rule, show_old);
    }

    void calculator_gives(double result)
    {
        // The result is captured by value because the function runs later, when the field starts
        // the calculator.
        programs.child = [result](const program_call&) {
            write_bytes("CALCRET.KPL", to_little_endian(result));
            return 0;
        };
    }

    int number = 0;
    double money = 0;
};

TEST_F(number_field, whole_numbers)
{
    // Typing overwrites, and at the right edge the last digit is replaced: 1234 in three places
    // leaves 124. F6 steps right and End clears from there, so 152 becomes 1. An old value too
    // long for the field, 123456, gives way to the first digit typed.
    const struct {
        int old;
        std::vector<key_code> typed;
        int value;
        std::string shown;
    } cases[]{
        {0, {}, 0, "0__"},
        {0, {'1', '2', KEY_LEFT, '5'}, 15, "15_"},
        {0, {'1', '2', '3', '4'}, 124, "124"},
        {0, {'1', '2', KEY_BACKSPACE, KEY_BACKSPACE}, 1, "1__"},
        {152, {KEY_BACKSPACE, '+', KEY_F2, KEY_TAB, KEY_UP}, 152, "152"},
        {152, {KEY_F6, KEY_END}, 1, "1__"},
        {152, {KEY_RIGHT, KEY_HOME, '7'}, 7, "7__"},
        {123456, {'4'}, 4, "4__"},
    };
    for (const auto& [old, typed, value, shown] : cases) {
        number = old;
        console.typed_ahead.assign(typed.begin(), typed.end());
        keys(KEY_ENTER);
        EXPECT_EQ(edit_long(), RESULT_OK);
        EXPECT_EQ(number, value);
        EXPECT_TRUE(shows(10, 19, ' ' + shown + ' '));
    }
}

TEST_F(number_field, money_shifts_in_from_the_right)
{
    // Digits overwrite up to the last place and then push the amount left: 2345 typed over 1.50
    // passes through 2.34 to 23.45. With all seven places full the last digit is replaced. Amounts
    // are rounded before the fit is judged, so 99999.996 becomes 100000.00, is too long, and the
    // field starts from nothing.
    const struct {
        double old;
        std::vector<key_code> typed;
        double value;
        std::string shown;
    } cases[]{
        {0, {}, 0, "____0.00"},
        {0, {'5'}, 0.05, "_____._5"},
        {0, {'1', '2', '3', '4', KEY_BACKSPACE}, 1.23, "____1.23"},
        {0, {'1', '2', '3', '4', '5', '6', '7', '8'}, 12345.68, "12345.68"},
        {12.345, {}, 12.35, "___12.35"},
        {12.345, {'9', KEY_CTRL_RIGHT, '8'}, 92.38, "___92.38"},
        {1.5, {'2', '3', '4', '5'}, 23.45, "___23.45"},
        {1.5, {KEY_BACKSPACE, KEY_CTRL_END, KEY_LEFT, '9', KEY_CTRL_HOME, '3'}, 3.9, "____3.90"},
        {1.5, {KEY_HOME, '7', '0', '0'}, 7, "____7.00"},
        {99999.996, {'1'}, 0.01, "_____._1"},
        {1e300, {}, 0, "____0.00"},
        {std::nan(""), {}, 0, "____0.00"},
    };
    for (const auto& [old, typed, value, shown] : cases) {
        money = old;
        console.typed_ahead.assign(typed.begin(), typed.end());
        keys(KEY_ENTER);
        EXPECT_EQ(edit_money(), RESULT_OK);
        EXPECT_DOUBLE_EQ(money, value);
        EXPECT_TRUE(shows(10, 19, ' ' + shown + ' '));
    }
}

TEST_F(number_field, signs_auto_exit_and_leaving_without_a_value)
{
    use_color();
    // The minus stands in column 19, outside the two digits, so 42 still fills the field and ends
    // it without Enter.
    keys("-", see(10, 19, "-__", 0x2F), "42");
    EXPECT_EQ(edit_long({.width = 2, .sign_allowed = true, .auto_exit = true}), RESULT_OK);
    EXPECT_EQ(number, -42);
    // Esc leaves the typed digits on the screen but does not store them, so the number stays -42
    // while -12 is shown.
    keys("1", KEY_ESC);
    EXPECT_EQ(edit_long(), RESULT_ESC);
    EXPECT_TRUE(shows(10, 19, "-12_", 0x1F));
    EXPECT_EQ(number, -42);

    money = -2.5;
    ui_flags.prev_field_allowed = true;
    // The keys serve three calls. Had F3 or Tab stored its 9, the final plus would give 9.5
    // instead of 2.5.
    keys(see(10, 19, "-____2.50", 0x2F), see_cursor(10, 24), "9", KEY_F3, "9", KEY_TAB, "+", KEY_ENTER);
    for (const entry_result result : {RESULT_PREVIOUS, RESULT_TAB, RESULT_OK})
        EXPECT_EQ(edit_money({.width = 7, .sign_allowed = true, .tab_allowed = true}), result);
    EXPECT_EQ(money, 2.5);
}

TEST_F(number_field, refusals)
{
    write_bytes("zevdset.kpl", "");
    // Each refusal is checked before the next key, and the two kinds of field word their messages
    // differently.
    keys("-", see(23, 30, "  Positive Value Only  "), ".",
         see(23, 20, "  Punctuation Not Allowed, Digits Only  "));
    keys(" ", see(23, 24, "  Spaces NOT Allowed, Digits Only  "), "c", see(23, 34, "  Digits Only  "),
         KEY_F1);
    EXPECT_EQ(edit_long(), RESULT_HELP);
    keys("!", see(23, 20, "  Punctuation NOT Allowed, Digits Only  "), " ");
    keys(see(23, 25, "  Spaces NOT Allowed, Digits Only  "), "C", see(23, 34, "  Digits Only  "), KEY_F1);
    EXPECT_EQ(edit_money(), RESULT_HELP);
    EXPECT_TRUE(is_blank({23, 1, 23, 80}));
}

TEST_F(number_field, the_calculator_fills_the_field_only_with_what_fits)
{
    calculator_gives(6.5);
    keys("c");
    EXPECT_EQ(edit_long(), RESULT_OK);
    EXPECT_TRUE(shows(10, 20, "007"));
    EXPECT_EQ(programs.calls.at(0), "zevon.exe [zevon] [CALCULATOR]");
    calculator_gives(1.005);
    keys("C");
    EXPECT_EQ(edit_money(), RESULT_OK);
    EXPECT_TRUE(shows(10, 20, "    1.01"));

    // None of these fits either field: the first rounds up to 100000, the second needs a sign that
    // is not allowed, and the third is no number. The field therefore keeps waiting and needs the
    // Esc, whereas a fitting result ends it at once.
    for (const double unfit : {99999.996, -1.0, std::nan("")}) {
        calculator_gives(unfit);
        keys("c", KEY_ESC, "c", KEY_ESC);
        EXPECT_EQ(edit_money(), RESULT_ESC);
        EXPECT_EQ(edit_long({.width = 5}), RESULT_ESC);
    }
    calculator_gives(2);
    keys("c");
    edit_long();
    // This calculator run leaves no result, so a value of 2 here could only come from the file of
    // the run before.
    programs.child = [](const program_call&) { return 0; };
    keys("c", KEY_ESC);
    EXPECT_EQ(edit_long(), RESULT_ESC) << "the earlier result must not count again";
    // Binary -1.005 lies slightly nearer zero than the decimal figure, so plain rounding of the
    // scaled value could give -1.00.
    EXPECT_EQ(round_money(-1.005), -1.01);
}

} // namespace
