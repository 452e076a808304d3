/*
 * Edits an amount of money as a string of whole cents that grows from the right end, with the
 * point drawn between the digits but never stored. The constructor loads and draws an old value,
 * and edit() places the cursor, reads a key and passes it to handle() until an outcome comes back.
 * Cursor positions count from the right, while the string is in reading order, so each access
 * turns one into the other. accept() turns the cents back into an amount, and the price field
 * compares old and new in cents.
 */
#include "common/input/number_field.h"

#include "common/data/money.h"
#include "common/input/number_keys.h"
#include "common/input/onboard.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/support/text.h"

#include <algorithm>
#include <cmath>

namespace {

using enum field_look;

constexpr number_refusals REFUSALS{"  Punctuation NOT Allowed, Digits Only  ", 25};
constexpr int DECIMALS = 2;

int column_of(int col, int position)
{
    // The cents are positions 0 and 1, and from 2 on the point takes up a column. With `col` at
    // 40, positions 0, 1 and 2 stand in columns 40, 39 and 37, and the point in 38.
    return position < DECIMALS ? col - position : col - position - 1;
}

class money_field {
public:
    money_field(int row, int col, double& value, const numeric_field_rule& rule, field_start start)
        : row_{row}, col_{col}, value_{value}, rule_{rule}, start_{start}, sign_{row, col - rule.width - 1,
                                                                                 rule.sign_allowed}
    {
        // Nothing is drawn for a zero either, so it looks like the empty field that the caller
        // drew.
        if (start == field_start::empty || value == 0)
            return;
        if (fits_money_field(value, rule)) {
            if (value < 0)
                sign_.start_negative();
            // 12.34 becomes "1234" with the cursor at 3, on the 1, so typing starts by replacing
            // the leftmost digit.
            digits_ = std::to_string(static_cast<int>(std::abs(whole_cents(value))));
            cursor_ = leftmost_digit();
            on_a_digit_ = true;
        }
        show_field(editing);
    }

    entry_result edit()
    {
        for (;;) {
            money_cursor(row_, col_, cursor_);
            if (const field_outcome outcome = handle(messages_.read_key()))
                return *outcome;
        }
    }

    bool accepted_empty() const { return accepted_empty_; }

private:
    field_outcome handle(key_code key)
    {
        switch (key) {
        case KEY_CTRL_RIGHT:
        case KEY_CTRL_END:
            cursor_ = 0;
            break;
        case KEY_CTRL_LEFT:
        case KEY_CTRL_HOME:
            move_left_to(leftmost_digit());
            break;
        case KEY_LEFT:
            move_left_to(cursor_ + 1);
            break;
        case KEY_RIGHT:
            cursor_ = std::max(cursor_ - 1, 0);
            break;
        case KEY_HOME:
            clear();
            break;
        case KEY_BACKSPACE:
            backspace();
            break;
        case '+':
        case '-':
            sign_.type(key, messages_);
            break;
        case KEY_TAB:
            return rule_.tab_allowed ? RESULT_TAB : field_outcome{};
        case KEY_UP:
            return ui_flags.prev_field_allowed ? go_back() : field_outcome{};
        case KEY_ESC:
            return RESULT_ESC;
        case KEY_ENTER:
            return accept();
        default:
            return is_printable(key) ? type(key) : offer_hot_key(key);
        }
        return std::nullopt;
    }

    field_outcome type(key_code key)
    {
        // While onboard_allowed is off, C falls through and is refused like other letters.
        if (ui_flags.onboard_allowed && is_calculator_key(key))
            return calculate();
        if (is_digit(key))
            type_digit(static_cast<char>(key));
        else
            refuse_non_digit(key, REFUSALS, messages_);
        return std::nullopt;
    }

    void type_digit(char digit)
    {
        // Either replaces the digit at the cursor or shifts a new one in at the right. Typing 9 at
        // cursor 3 of "1234" gives "9234"; typing 3 after "12" gives "123", so 0.12 becomes 1.23.
        // In a full field the last digit is replaced, since there is no room to shift.
        if (on_a_digit_ || cursor_ > 0 || length_of(digits_) == rule_.width)
            digits_[leftmost_digit() - cursor_] = digit;
        else
            digits_ += digit;
        // After a replacement the cursor moves right. Once the last digit has been replaced the
        // flag drops, so the next digit shifts in if there is room.
        if (cursor_ > 0)
            --cursor_;
        else
            on_a_digit_ = false;
        show_positions(length_of(digits_), editing);
    }

    void move_left_to(int position)
    {
        // Does nothing on the leftmost digit, nor in an empty field, where leftmost_digit() is -1.
        if (cursor_ < leftmost_digit()) {
            cursor_ = position;
            on_a_digit_ = true;
        }
    }

    void clear()
    {
        digits_.clear();
        sign_.clear();
        cursor_ = 0;
        on_a_digit_ = false;
        show_field(editing);
    }

    void backspace()
    {
        // Works only at the right end, where the other digits move right to close up: "1234"
        // becomes "123", or 1.23.
        if (cursor_ > 0 || digits_.empty())
            return;
        digits_.pop_back();
        // The flag must fall with the last digit, because type_digit() would then index an empty
        // string.
        on_a_digit_ = on_a_digit_ && !digits_.empty();
        if (digits_.empty() && !rule_.sign_allowed)
            sign_.clear(); // "+" cannot take it away here
        // One position more than there are digits, so that the cell just vacated on the left turns
        // into an underscore.
        show_positions(length_of(digits_) + 1, editing);
    }

    field_outcome calculate()
    {
        // The calculator's limit counts digits before the point: a width of 7 leaves 5.
        const int whole_digits = rule_.width - DECIMALS;
        const std::optional<double> result = run_calculator(whole_digits, rule_.sign_allowed);
        if (!result || value_exceeds_field(round_money(*result), whole_digits, rule_.sign_allowed))
            return std::nullopt;
        value_ = round_money(*result);
        // One more than the width makes room for the point, so the text ends at the column of the
        // last digit.
        printf_text(row_, col_ - rule_.width, "%*.2f", rule_.width + 1, value_);
        return RESULT_OK;
    }

    entry_result accept()
    {
        // Noted before the digits are filled in below, because afterwards an empty field looks
        // like a typed zero.
        accepted_empty_ = digits_.empty();
        const int cents = leading_number(digits_);
        // Zero is shown as 0.00 and its sign cell is blanked, even if a minus was typed. Negating
        // the cents as an int also keeps the result from being a negative zero.
        if (cents == 0) {
            digits_.assign(DECIMALS + 1, '0');
            print_text(row_, col_ - rule_.width - 1, " ");
        } else {
            sign_.show_minus_or_blank();
        }
        value_ = (sign_.negative() ? -cents : cents) * 0.01;
        return finish(RESULT_OK);
    }

    entry_result go_back()
    {
        if (start_ == field_start::empty)
            sign_.show_minus_or_blank();
        else
            sign_.show_minus();
        return finish(RESULT_PREVIOUS);
    }

    entry_result finish(entry_result result) const
    {
        show_field(left);
        set_cursor(row_, col_);
        return result;
    }

    int leftmost_digit() const { return length_of(digits_) - 1; }

    void show_positions(int count, field_look look) const
    {
        for (int position = 0; position < count; ++position) {
            // Position 0 is the last character of the string; positions beyond the first character
            // are still unfilled.
            const char shown = position <= leftmost_digit() ? digits_[leftmost_digit() - position] : '_';
            print_field_text(row_, column_of(col_, position), {&shown, 1}, look);
        }
    }

    void show_field(field_look look) const
    {
        show_positions(rule_.width, look);
        print_field_text(row_, col_ - DECIMALS, ".", look);
    }

    const int row_, col_;
    double& value_;
    const numeric_field_rule& rule_;
    const field_start start_;
    field_message_line messages_{20, 60};
    field_sign sign_;
    std::string digits_;      // whole cents
    int cursor_ = 0;          // counted from the right end
    bool on_a_digit_ = false; // at the right end a digit then replaces the last one instead of shifting in
    bool accepted_empty_ = false;
};

} // namespace

entry_result enter_money_field(int row, int col, double& value, const numeric_field_rule& rule,
                               field_start start)
{
    return money_field{row, col, value, rule, start}.edit();
}

entry_result enter_price_field(int row, int col, double& price, bool& changed)
{
    // Kept because an accept overwrites `price`, which the field holds by reference.
    const double old = price;
    money_field field{row, col, price, RETAIL_PRICE_RULE, field_start::show_old};
    const entry_result result = field.edit();
    // Comparing cents ignores differences too small to show: 19.9900001 accepted as 19.99 is no
    // change. An old price that did not fit started the field empty, so there only typed digits
    // count as a change.
    const bool differs = fits_money_field(old, RETAIL_PRICE_RULE) ? whole_cents(price) != whole_cents(old)
                                                                  : !field.accepted_empty();
    changed = result == RESULT_OK && differs;
    return result;
}

bool fits_money_field(double value, const numeric_field_rule& rule)
{
    // A sign is allowed for whatever the rule says, so that an old negative amount can be shown. A
    // width of 7 reaches 99999.99, which is 9999999 cents.
    return !value_exceeds_field(whole_cents(value), rule.width, true);
}

void money_cursor(int row, int col, int position)
{
    set_cursor(row, column_of(col, position));
}
