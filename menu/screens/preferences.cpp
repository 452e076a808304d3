/*
 * Lets the user change the weight unit, the display type or the print quality, one to a screen.
 * The three work alike: take the present value, let it be edited in a copy, and store it through
 * change_practice_settings unless the user pressed Esc. Weight is picked from a list and
 * confirmed, while the other two take a single letter and are stored at once.
 */
#include "menu/screens/preferences.h"

#include "common/input/text_field.h"
#include "common/screen/frames.h"
#include "common/screen/settings.h"
#include "common/screen/writers.h"
#include "menu/screens/practice_setup.h"

namespace {

// Rows 10 to 12, between the edges at 9 and 13, hold exactly three options; a longer
// WEIGHT_OPTIONS needs a taller box.
constexpr rectangle OPTION_BOX{9, 44, 13, 61};
// Padded to 13 characters, so the highlight has one width and fills columns 48 to 60, up to the
// box's edge at 61.
constexpr const char* WEIGHT_OPTIONS[]{"GRAMS        ", "KILOGRAMS    ", "POUNDS       "};
constexpr int OPTION_COUNT = std::size(WEIGHT_OPTIONS);

constexpr rectangle QUESTION_BOX{18, 5, 20, 75};
constexpr text_field_rule LETTER_RULE{
    .width = 1, .upper_case = true, .no_punctuation = true, .input_required = true};

void draw_body_weight_text()
{
    draw_titled_screen(" BODY WEIGHT PREFERENCE ");
    print_lines(10, 8,
                {"Please specify your preferred", "form of measurement for body ",
                 "weight to be used in this    ", "Plenda Application.   "});
}

void draw_options(int current)
{
    const color_scope colors{BOX_COLORS};
    draw_box(OPTION_BOX);
    for (int number = 1; number <= OPTION_COUNT; ++number) {
        printf_color(OPTION_BOX.top + number, 45, TITLE_COLORS, "%d", number);
        print_choice(OPTION_BOX.top + number, 48, WEIGHT_OPTIONS[number - 1], number == current);
    }
}

// Options count from 1. False for Esc.
bool move_option_cursor(int& current)
{
    for (;;) {
        draw_options(current);
        show_status_with_exit("Press ENTER to select highlighted option");
        set_cursor(OPTION_BOX.top + current, 60);
        const key_code key = console_kit_get_key();
        if (key == KEY_ENTER || key == KEY_ESC)
            return key == KEY_ENTER;
        // Movement wraps: up from 1 gives 3, and down from 3 gives 3 % 3 + 1 = 1. A digit just
        // moves the highlight, and ENTER is still needed.
        if (key == KEY_UP || key == KEY_F3)
            current = current == 1 ? OPTION_COUNT : current - 1;
        else if (key == KEY_DOWN)
            current = current % OPTION_COUNT + 1;
        else if (key >= '1' && key <= '0' + OPTION_COUNT)
            current = key - '0';
    }
}

// False, with the value as it was, for Esc in the list or at the confirmation.
bool choose_option(int& value)
{
    const region_scope covered{OPTION_BOX};
    // A stored value outside 1 to 3 starts on the first option.
    int current = value >= 1 && value <= OPTION_COUNT ? value : 1;
    if (!move_option_cursor(current) || !confirm_setup(16))
        return false;
    value = current;
    return true;
}

// The colours are not held while the question is open: the answer may switch them off.
void draw_question(std::string_view question, std::string_view prompt)
{
    const color_scope colors{BOX_COLORS};
    draw_box(QUESTION_BOX);
    print_centered(19, question);
    show_status_with_exit(prompt);
}

// A blank starts the field empty.
entry_result enter_letter(char& letter)
{
    std::string text{letter};
    // One fixed column serves both questions because they are equally long, 54 characters, with
    // the underscore in the same place; a new wording must keep that.
    const entry_result result = enter_text_field(19, 59, text, LETTER_RULE,
                                                 letter == ' ' ? field_start::empty : field_start::show_old);
    letter = text[0];
    return result;
}

std::optional<char> enter_display_type(char letter)
{
    const auto is_display = [](char c) { return c == COLOR_DISPLAY || c == MONOCHROME_DISPLAY; };
    for (;;) {
        // letter holds the last entry, so a wrong one, such as X, is blanked here and the field
        // comes back empty.
        if (!is_display(letter))
            letter = ' ';
        const entry_result result = enter_letter(letter);
        if (result == RESULT_ESC)
            return std::nullopt;
        if (result == RESULT_OK && is_display(letter))
            return letter;
    }
}

std::optional<char> enter_print_quality(char quality)
{
    for (;;) {
        // Worked out afresh from the stored quality in each round, so after a wrong letter the
        // field shows the old answer again. A quality that is neither of the two gives a blank
        // field.
        char answer = quality == NEAR_LETTER_QUALITY ? 'Y' : quality == DRAFT_QUALITY ? 'N' : ' ';
        const entry_result result = enter_letter(answer);
        if (result == RESULT_ESC)
            return std::nullopt;
        if (result == RESULT_OK && (answer == 'Y' || answer == 'N'))
            return answer == 'Y' ? NEAR_LETTER_QUALITY : DRAFT_QUALITY;
    }
}

practice_settings present_settings()
{
    // Without stored settings the defaults of practice_settings stand in, so the screens need no
    // case of their own.
    return stored_practice_settings().value_or(practice_settings{});
}

} // namespace

void body_weight_preference()
{
    draw_body_weight_text();
    if (int unit = present_settings().weight_unit; choose_option(unit))
        change_practice_settings([&](practice_settings& settings) { settings.weight_unit = unit; });
}

void display_preference()
{
    const region_scope covered{QUESTION_BOX};
    draw_question("Are you Using a Color or Monochrome Monitor?  _  (C,M)",
                  "Enter 'C' for Color or 'M' for Monochrome");
    if (const std::optional<char> letter = enter_display_type(present_settings().display_letter)) {
        // Switches the running program; the next line stores the letter.
        set_color_mode(*letter == COLOR_DISPLAY);
        change_practice_settings([&](practice_settings& settings) { settings.display_letter = *letter; });
    }
}

void print_quality_preference()
{
    const region_scope covered{QUESTION_BOX};
    draw_question("Do you Wish to Print in Near Letter Quality?  _  (Y,N)",
                  "Enter 'Y' for Yes or 'N' for No");
    if (const std::optional<char> quality = enter_print_quality(present_settings().print_quality))
        change_practice_settings([&](practice_settings& settings) { settings.print_quality = *quality; });
}
