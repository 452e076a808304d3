/*
 * Draws the first screen and edits its fields one at a time. Each entry function handles a single
 * field, writes what it accepts into the visit and returns how the user left it, so that the
 * caller can move on, step back or stop. Species and sex share run_toggle, and the weight is also
 * converted to pounds for the later feeding steps.
 */
#include "advisor/screens/entry_screen.h"

#include "common/data/money.h"
#include "common/input/number_field.h"
#include "common/input/text_field.h"
#include "common/input/weight_unit_box.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"
#include "platform/support/formatted.h"

namespace {

constexpr text_field_rule CLIENT_NAME_RULE{.width = CLIENT_NAME_WIDTH, .pad = true};
constexpr text_field_rule PET_NAME_RULE{.width = 20, .pad = true, .upper_case = true};
constexpr numeric_field_rule CURRENT_WEIGHT_RULE{.width = 7};

// Two words side by side, each chosen by its initial.
struct toggle {
    const char* prompt;
    int row;
    // The words begin with a blank, so the initial is character 1: C or F for the species, M or F
    // for the sex.
    std::string_view left, right;
};

constexpr toggle SPECIES_TOGGLE{"Select Species", 5, " Canine ", " Feline "};
constexpr toggle SEX_TOGGLE{"Select Sex", 6, " Male ", " Female "};

// An arrow changes the value and stays in the field, an initial changes it and finishes, and Enter
// or Down finishes with the value as it is. The value is the caller's own, so a change made by an
// arrow remains even if Esc follows.
template <typename Value>
entry_result run_toggle(const toggle& words, Value& value, Value left, Value right)
{
    show_status_with_exit(words.prompt);
    // The chosen test comes after the drawing, so a word picked by its initial is highlighted
    // before the function returns.
    for (bool chosen = false;;) {
        const bool on_left = value == left;
        print_text(words.row, on_left ? 65 : 50, on_left ? words.right : words.left);
        print_color(words.row, on_left ? 50 : 65, on_left ? words.left : words.right, TITLE_COLORS);
        if (chosen)
            return RESULT_OK;

        const key_code key = to_upper(console_kit_get_key());
        if (key == KEY_ESC)
            return RESULT_ESC;
        if (key == KEY_F3 || key == KEY_UP)
            return RESULT_PREVIOUS;
        if (key == KEY_LEFT || key == words.left[1])
            value = left;
        if (key == KEY_RIGHT || key == words.right[1])
            value = right;
        chosen = key == KEY_ENTER || key == KEY_DOWN || key == words.left[1] || key == words.right[1];
    }
}

void blank_pet_name()
{
    repeat_char(7, 16, PET_NAME_RULE.width, '_');
}

void blank_converted_weight()
{
    repeat_char(8, 60, 21, ' ');
}

entry_result edit_weight(double& weight)
{
    // Starts as RESULT_HELP to get into the loop; each later request for help draws the field
    // again with the weight as it then stands.
    entry_result result = RESULT_HELP;
    while (result == RESULT_HELP) {
        show_status_with_exit(" Enter Current Weight");
        print_text(7, 67, "_____.__");
        // Column 74 is the right edge of the field: the eight characters of the blank start at 67.
        result = enter_money_field(7, 74, weight, CURRENT_WEIGHT_RULE, field_start::show_old);
        park_cursor();
    }
    return result;
}

void show_weight_in_pounds(mass_unit unit, double pounds)
{
    blank_converted_weight();
    if (unit != mass_unit::pounds) {
        const std::string text = formatted("(%2.2f lbs.)", pounds);
        // Ends in the last column of the screen. "(12.50 lbs.)" has 12 characters, so it starts 11
        // columns before that.
        print_text(8, SCREEN_COLUMNS + 1 - length_of(text), text);
    }
}

} // namespace

void draw_entry_screen(const consultation& visit)
{
    draw_titled_screen(" VESK'S PLENDA ");
    print_text(5, 3, "Client Name: ________________________________");
    print_lines(5, 51, {"Canine   or    Feline", "Male     or    Female", "Current Weight: _____.__"});
    print_text(7, 3, "Pet Name:    ____________________");
    draw_line_chars(9, 2, 78, SINGLE_LINE);
    // enter_client_name does not ask in this case, so the name has to be shown here.
    if (visit.started_with_arguments)
        print_text(5, 16, visit.client_name);
}

// Changes the screen only; the values in the visit stay as they are.
void clear_pet_fields()
{
    repeat_char(6, 2, 78, ' ');
    print_lines(5, 50, {" Canine   or    Feline ", " Male     or    Female "});
    blank_pet_name();
    print_text(7, 67, "_____.__      ");
    blank_converted_weight();
    draw_screen_rule(MESSAGE_ROW);
}

entry_result enter_client_name(consultation& visit)
{
    if (visit.started_with_arguments)
        return RESULT_OK;
    show_status("Enter Client Name                    ENTER to Skip                 ESC to Exit");
    for (;;) {
        std::string name = visit.client_name;
        const field_start start = name.empty() ? field_start::empty : field_start::show_old;
        const entry_result result = enter_text_field(5, 16, name, CLIENT_NAME_RULE, start);
        // The rule pads the field with blanks, which must not become part of the stored name.
        if (result == RESULT_OK)
            visit.client_name = without_trailing(name);
        if (result == RESULT_OK || result == RESULT_ESC)
            return result;
    }
}

entry_result enter_pet_name(consultation& visit)
{
    // After a request for help the field starts empty, not with the stored name. The other results
    // end the loop.
    for (std::string name = visit.pet_name;; name.clear()) {
        show_status("Enter Pet Name                      ENTER to Skip                  ESC to Exit");
        const entry_result result = enter_text_field(7, 16, name, PET_NAME_RULE, field_start::show_old);
        if (result == RESULT_OK)
            visit.pet_name = without_trailing(name);
        if (result == RESULT_ESC)
            blank_pet_name();
        if (result != RESULT_HELP)
            return result;
    }
}

entry_result select_species(consultation& visit)
{
    return run_toggle(SPECIES_TOGGLE, visit.pet_species, species::canine, species::feline);
}

entry_result select_sex(consultation& visit)
{
    return run_toggle(SEX_TOGGLE, visit.pet_sex, sex::male, sex::female);
}

entry_result enter_current_weight(consultation& visit)
{
    // Works on copies, so Esc in the unit box leaves the visit's weight and unit unchanged.
    double weight = visit.current_weight;
    mass_unit unit = visit.entered_weight_unit;
    const entry_result result = edit_weight(weight);
    if (weight > 0) {
        if (select_weight_unit(unit) == RESULT_ESC)
            return RESULT_ESC;
        print_weight_unit(unit, 7, 76);
        if (const std::optional<double> pounds = convert_weight(unit, mass_unit::pounds, weight)) {
            show_weight_in_pounds(unit, *pounds);
            // The calculation weight field has three digits, so 1000 pounds or more gives 0 and
            // offers no starting value there. 12.7 pounds gives 12.
            visit.whole_pounds = *pounds < 1000 ? whole_part(*pounds) : 0;
        }
    }
    visit.current_weight = weight;
    visit.entered_weight_unit = unit;
    return result;
}
