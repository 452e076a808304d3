/*
 * Puts the user's own daily amount in place of one end of the calculated range. enter_amount sends
 * the liquid formula to a field of whole milliliters, which are turned into cans, and other
 * formulas to a field of whole units and a fraction. An accepted entry goes into visit.feeding at
 * that end, and the figures that depend on it are worked out and shown again. Esc stores nothing.
 */
#include "advisor/screens/amount_override.h"

#include "advisor/rules/feeding_calculation.h"
#include "advisor/screens/help.h"
#include "advisor/screens/result_box.h"
#include "common/input/text_field.h"
#include "platform/support/formatted.h"

namespace {

using namespace std::string_view_literals;

constexpr int ROW = 16;
constexpr const char* STATUS =
    " Enter Amount to Feed Per Day       TAB - Product Information      ESC to Exit";

constexpr text_field_rule MILLILITERS_RULE{.width = 5,
                                           .pad = true,
                                           .no_blanks = true,
                                           .no_punctuation = true,
                                           .digits_only = true,
                                           .tab_allowed = true};
// "02 1/2". A blank would mark a typed position, so the fixed gap is a NUL, which shows as one.
constexpr text_field_rule UNIT_AMOUNT_RULE{
    .width = 6, .digits_only = true, .tab_allowed = true, .template_text = "  \0 / "sv};
// The field has two places before its gap, so 99 is the largest whole number it can take. From 100
// up, enter_unit_amount turns to edit_large_amount.
constexpr int LARGEST_TYPED_WHOLE = 99;

entry_result enter_liquid_amount(consultation& visit, range_end end)
{
    const int col = end == range_end::low ? 46 : 60;
    const int before = rounded_milliliters(visit.feeding.at(end));
    std::string text = formatted("%05d", before);
    const entry_result result = ask_with_help(visit, STATUS, [&] {
        return enter_text_field(ROW, col, text, MILLILITERS_RULE, field_start::show_old);
    });

    const int typed = leading_number(text);
    if (result == RESULT_OK) {
        visit.feeding.at(end) = compute_liquid_cans(visit, typed);
        show_liquid_results(visit.feeding, end == range_end::low);
    }
    // Esc brings back the old number. Other results leave the typed one in view, padded to five
    // digits, so 250 reads 00250.
    printf_text(ROW, col, "%05d", result == RESULT_ESC ? before : typed);
    return result;
}

std::string field_text(const typed_amount& amount)
{
    // A whole number gets 0/0 as its fraction: 2 gives "02 0/0", two and a half "02 1/2".
    // parse_field_text reads this layout by position.
    return formatted("%02d %d/%d", amount.whole, amount.numerator,
                     amount.numerator == 0 ? 0 : amount.denominator);
}

// None for a fraction of one or more, and for nothing at all.
std::optional<typed_amount> parse_field_text(std::string_view text)
{
    // The text needs at least five characters, as substr throws for a start beyond the end. A
    // denominator of 0 becomes 1, so "02 0/0" is read as 2 and 0/1 and is accepted.
    const typed_amount amount{leading_number(text.substr(0, 2)), leading_number(text.substr(3, 1)),
                              std::max(leading_number(text.substr(5, 1)), 1)};
    // Refuses "01 2/2", "01 3/0" (read as 3/1) and "00 0/0".
    if (amount.numerator >= amount.denominator || (amount.whole <= 0 && amount.numerator <= 0))
        return std::nullopt;
    return amount;
}

entry_result edit_unit_amount(const consultation& visit, int col, typed_amount& amount)
{
    for (;;) {
        std::string text;
        const entry_result result = ask_with_help(visit, STATUS, [&] {
            text = field_text(amount);
            return enter_text_field(ROW, col, text, UNIT_AMOUNT_RULE, field_start::show_old);
        });
        if (result == RESULT_PREVIOUS)
            printf_text(ROW, col, "%02d %d/%d", amount.whole, amount.numerator, amount.denominator);
        if (result != RESULT_OK)
            return result;
        if (const std::optional<typed_amount> typed = parse_field_text(text)) {
            amount = *typed;
            print_text(ROW, col, field_text(amount));
            return RESULT_OK;
        }
    }
}

// An amount too large for the field stays in view until a key comes, and stands unless digits are typed.
entry_result edit_large_amount(const consultation& visit, range_end end, int col, typed_amount& amount)
{
    for (;;) {
        std::string text;
        const entry_result result = ask_with_help(visit, STATUS, [&] {
            set_cursor(ROW, col);
            console_kit_await_key();
            show_amount_text(end, "");
            const entry_result left_by =
                enter_text_field(ROW, col, text, UNIT_AMOUNT_RULE, field_start::empty);
            // Paints the stored result back over the emptied field; a newly accepted amount is
            // printed over it further down.
            show_feeding_result(visit);
            return left_by;
        });
        // Returning here also keeps an empty text away from parse_field_text, whose substr calls
        // would throw.
        if (result != RESULT_OK || std::ranges::none_of(text, is_digit))
            return result;
        if (const std::optional<typed_amount> typed = parse_field_text(text)) {
            amount = *typed;
            show_amount_text(end, field_text(amount));
            return RESULT_OK;
        }
    }
}

entry_result enter_unit_amount(consultation& visit, range_end end)
{
    const int col = end == range_end::low ? 49 : 59;
    typed_amount amount = read_unit_amount(visit.feeding.at(end));
    typed_amount before = amount;
    // parse_field_text gives a whole number the denominator 1, so the old amount gets the same.
    // Otherwise confirming "02 0/0" unchanged could count as a change.
    if (before.numerator == 0)
        before.denominator = 1;

    const bool fits = amount.whole <= LARGEST_TYPED_WHOLE;
    const entry_result result =
        fits ? edit_unit_amount(visit, col, amount) : edit_large_amount(visit, end, col, amount);
    // An unchanged amount keeps its calculated days and cost. The limit is tested again because an
    // amount over 99 that edit_large_amount left alone may still differ from before in its
    // denominator.
    if (result == RESULT_OK && amount != before && amount.whole <= LARGEST_TYPED_WHOLE) {
        visit.feeding.at(end) = recompute_days_and_cost(visit.current_product, amount);
        visit.feeding.unit_word = unit_word_of(visit.current_product.food_form);
        show_days_and_cost(visit.feeding.at(end), end, !amount_override_skipped(visit));
    }
    return result;
}

} // namespace

entry_result enter_amount(consultation& visit, range_end end)
{
    const color_scope colors{BOX_COLORS};
    return is_liquid_formula(visit.formula_code) ? enter_liquid_amount(visit, end)
                                                 : enter_unit_amount(visit, end);
}
