/*
 * Puts the questions of the print step and writes the answers into the caller's variables or the
 * visit. The answer and count fields are read through ask_with_help, so F1 and Tab are dealt with
 * before a result is looked at. An unusable entry is asked for again, while Esc and Previous are
 * handed to the caller, which decides where to go. A yes to comparative data is also checked
 * against the formula and the nursing mother, and may be turned into a no.
 */
#include "advisor/screens/print_questions.h"

#include "advisor/rules/paragraphs.h"
#include "advisor/screens/help.h"
#include "common/input/keys.h"
#include "common/input/number_field.h"
#include "common/input/text_block_editor.h"
#include "common/input/text_field.h"
#include "common/screen/popup.h"

namespace {

// The underscores drawn with the questions must fall on this column: a text starting at column 12
// has its underscore 47 characters on.
constexpr int FIELD_COL = 59;
constexpr int LABEL_COL = 12;

constexpr text_field_rule ANSWER_RULE{
    .width = 1, .upper_case = true, .no_blanks = true, .no_punctuation = true, .tab_allowed = true};
constexpr numeric_field_rule COPY_COUNT_RULE{.width = 1, .tab_allowed = true};

void show_refusal(const rectangle& area, int col, std::initializer_list<std::string_view> lines)
{
    const popup box{area, ERROR_COLORS};
    if (!box)
        return;
    print_lines(14, col, lines);
    park_cursor();
    wait_key();
}

void show_pregnant_nursing_refusal()
{
    show_refusal({12, 10, 23, 70}, 15,
                 {"Pregnant and Nursing females should be fed ad lib.",
                  "As a result, the amount to feed and the resulting ",
                  "costs can vary significantly, depending on the age",
                  "of the female, litter size, and so forth.  Because",
                  "of the tremendous variability, comparative feeding",
                  "calculations are not available for this special   ",
                  "situation.                                        ", "",
                  "             Press ENTER to Continue              "});
}

void show_liquid_formula_refusal()
{
    show_refusal({12, 15, 19, 65}, 20,
                 {"Comparative feeding calculations are not", "  available for Curalis p/1.  ", "",
                  "        Press ENTER to Continue         "});
}

// True once a comparison is ruled out, even if the box with the reason could not be opened. The
// nursing mother is tested before the formula.
bool refuse_comparison(const consultation& visit)
{
    if (visit.for_nursing_mother())
        show_pregnant_nursing_refusal();
    else if (visit.formula_code == "p/1")
        show_liquid_formula_refusal();
    else
        return false;
    return true;
}

} // namespace

entry_result ask_yes_or_no(const consultation& visit, int row, std::string_view status, answer& given)
{
    for (;;) {
        std::string text;
        const entry_result result = ask_with_help(visit, status, [&] {
            // Set on each pass, so after F1 or Tab the field shows the last accepted answer again,
            // not what was half typed.
            text = static_cast<char>(given);
            return enter_text_field(row, FIELD_COL, text, ANSWER_RULE, field_start::show_old);
        });
        if (result != RESULT_OK)
            return result;
        if (text == "Y" || text == "N") {
            given = answer{text[0]};
            return RESULT_OK;
        }
    }
}

entry_result edit_special_advice(consultation& visit, bool came_back)
{
    auto& lines = visit.special_advice;
    // Only a first visit to this step gets the prepared text; on the way back it would overwrite
    // what the user has written.
    const bool prepared = !came_back && visit.line_code == AMBREL_LINE;
    if (prepared) {
        lines = preventive_plan_advice(visit.pet_name);
        print_lines(12, 5, {lines[0], lines[1], lines[2]});
    }
    show_status("Enter Special Advice/Cautions                 TAB to Save          ESC to Exit");
    const entry_result result = edit_text_block(lines, 12, 5, 70, came_back || prepared);
    std::ranges::for_each(lines, trim_trailing_blanks);
    return result;
}

entry_result enter_copy_count(const consultation& visit, int row, std::string_view label, int& count)
{
    print_text(row, LABEL_COL, padded(label, FIELD_COL - LABEL_COL) + "_ ");
    for (;;) {
        // A count of 0 is offered as 1. The count itself changes only with an accepted entry, so
        // Previous or Esc leaves it alone, and a typed 0 brings the question back.
        int entered = std::max(count, 1);
        const entry_result result = ask_with_help(
            visit, "Enter The Number of Copies        TAB - Product Information        ESC to Exit", [&] {
                return enter_long_field(row, FIELD_COL, entered, COPY_COUNT_RULE, field_start::show_old);
            });
        if (result != RESULT_OK)
            return result;
        if (entered >= 1) {
            count = entered;
            return RESULT_OK;
        }
    }
}

entry_result ask_print_product_information(const consultation& visit, answer& given)
{
    print_text(19, LABEL_COL, "Do You Wish To Print the Product Information?  _  (Y/N)");
    return ask_yes_or_no(
        visit, 19, "Print Product Information?       TAB - Product Information         ESC to Exit", given);
}

entry_result ask_print_comparative(consultation& visit, comparative_place place, answer& given)
{
    const int row = place == comparative_place::alone ? 22 : 21;
    if (place == comparative_place::alone)
        print_text(row, 18, "Do You Wish To Print Comparative Data?   _  (Y/N)");
    else
        print_text(row, LABEL_COL, "Do You Wish To Print Comparative Data?         _  (Y/N)");

    const entry_result result = ask_yes_or_no(
        visit, row, "Print Comparative Data?          TAB - Product Information         ESC to Exit", given);
    // The refusal becomes a no with RESULT_OK, so the dialog goes on and passes over the number of
    // copies.
    if (result == RESULT_OK && given == answer::yes && refuse_comparison(visit))
        given = answer::no;
    // Esc and Previous also withdraw an earlier request.
    visit.comparative_requested = result == RESULT_OK && given == answer::yes;
    return result;
}
