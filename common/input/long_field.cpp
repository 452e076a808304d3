/*
 * Edits a whole number in place as one run of digits that starts at the left of the field. The
 * constructor loads an old value that is to be shown, and edit() then redraws, reads a key and
 * passes it to handle() until an outcome comes back. Digits, cursor and sign are kept apart during
 * editing and become an int only in accept(). The calculator bypasses them and writes its rounded
 * result straight to the caller's value.
 */
#include "common/input/number_field.h"

#include "common/data/money.h"
#include "common/input/number_keys.h"
#include "common/input/onboard.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/support/text.h"

#include <algorithm>
#include <cstdlib>

namespace {

using enum field_look;

constexpr number_refusals REFUSALS{"  Punctuation Not Allowed, Digits Only  ", 24};

class long_field {
public:
    long_field(int row, int col, int& value, const numeric_field_rule& rule, field_start start)
        : row_{row}, col_{col}, value_{value}, rule_{rule}, start_{start}, sign_{row, col - 1,
                                                                                 rule.sign_allowed}
    {
        // The fit is tested as if a sign were allowed, so an old negative value appears with its
        // minus even where the rule lets none be typed. Zero starts the field empty.
        if (start == field_start::show_old && value != 0 && !value_exceeds_field(value, rule.width, true)) {
            if (value < 0)
                sign_.start_negative();
            digits_ = std::to_string(std::abs(value));
        }
    }

    entry_result edit()
    {
        for (;;) {
            show_digits(editing);
            set_cursor(row_, col_ + cursor_);
            if (const field_outcome outcome = handle(messages_.read_key()))
                return *outcome;
        }
    }

private:
    field_outcome handle(key_code key)
    {
        switch (key) {
        case KEY_HOME:
            digits_.clear();
            sign_.clear();
            cursor_ = 0;
            break;
        case KEY_LEFT:
            cursor_ = std::max(cursor_ - 1, 0);
            break;
        case KEY_RIGHT:
            // The cursor stops just after the last digit, but never outside the field: in a field
            // of width 5, three digits let it reach 3, and five digits let it reach 4.
            cursor_ = std::min({cursor_ + 1, length_of(digits_), rule_.width - 1});
            break;
        case KEY_BACKSPACE:
            backspace();
            break;
        case KEY_END:
            // Cuts off everything from the cursor on.
            digits_.resize(cursor_);
            break;
        case '+':
        case '-':
            sign_.type(key, messages_);
            break;
        case KEY_UP:
            return ui_flags.prev_field_allowed ? abandon(RESULT_PREVIOUS) : field_outcome{};
        case KEY_ESC:
            return abandon(RESULT_ESC);
        case KEY_TAB:
            return rule_.tab_allowed ? RESULT_TAB : field_outcome{};
        case KEY_ENTER:
            sign_.show_minus_or_blank();
            return accept();
        default:
            return is_printable(key) ? type(key) : offer_hot_key(key);
        }
        return std::nullopt;
    }

    field_outcome type(key_code key)
    {
        // Tested before the digits, because C would otherwise be refused as a letter.
        if (is_calculator_key(key))
            return calculate();
        if (!is_digit(key)) {
            refuse_non_digit(key, REFUSALS, messages_);
            return std::nullopt;
        }
        // Overwrites the digit under the cursor, or appends when the cursor stands after the last:
        // a 9 typed into "123" gives "193" at cursor 1 and "1239" at cursor 3. A cursor further
        // right would make replace() throw.
        digits_.replace(cursor_, 1, 1, static_cast<char>(key));
        if (cursor_ < rule_.width - 1) {
            ++cursor_;
        } else if (rule_.auto_exit) {
            sign_.show_minus();
            return accept();
        }
        return std::nullopt;
    }

    // Only at the end of the digits, which must stay one run.
    void backspace()
    {
        if (cursor_ + 1 < length_of(digits_))
            return;
        digits_.resize(cursor_);
        cursor_ = std::max(cursor_ - 1, 0);
    }

    field_outcome calculate()
    {
        const std::optional<double> result = run_calculator(rule_.width, rule_.sign_allowed);
        if (!result)
            return std::nullopt;
        const double whole = round_half_away(*result);
        // The rounded value is what must fit: 99.6 becomes 100, which is too long for two digits.
        // A result that does not fit leaves the value and the typed digits as they were. The check
        // also has to come before the cast to int.
        if (value_exceeds_field(whole, rule_.width, rule_.sign_allowed))
            return std::nullopt;

        value_ = static_cast<int>(whole);
        if (rule_.sign_allowed)
            print_text(row_, col_ - 1, value_ < 0 ? "-" : " ");
        // Zeros fill the field here: 42 in a width of 5 appears as 00042.
        printf_text(row_, col_, "%0*d", rule_.width, std::abs(value_));
        return RESULT_OK;
    }

    entry_result accept()
    {
        // An empty field is accepted as 0, and the digit is added so that it shows.
        if (digits_.empty())
            digits_.push_back('0');
        value_ = sign_.negative() ? -leading_number(digits_) : leading_number(digits_);
        show_digits(left);
        return RESULT_OK;
    }

    entry_result abandon(entry_result result)
    {
        // The blank goes first, since show_minus() then puts back the minus of a negative entry in
        // the same cell.
        if (start_ == field_start::empty && rule_.sign_allowed)
            print_color_or_plain(row_, col_ - 1, " ", SCREEN_COLORS);
        sign_.show_minus();
        show_digits(left);
        return result;
    }

    void show_digits(field_look look) const
    {
        // The digits must never outnumber the width, or this unsigned subtraction would wrap
        // round.
        print_field_text(row_, col_, digits_ + std::string(rule_.width - digits_.size(), '_'), look);
    }

    const int row_, col_;
    int& value_;
    // Held by reference, so the caller's rule must outlive the field.
    const numeric_field_rule& rule_;
    const field_start start_;
    field_message_line messages_{20, 60};
    field_sign sign_;
    std::string digits_;
    int cursor_ = 0; // on a digit or just after the last, and always inside the field
};

} // namespace

entry_result enter_long_field(int row, int col, int& value, const numeric_field_rule& rule, field_start start)
{
    return long_field{row, col, value, rule, start}.edit();
}
