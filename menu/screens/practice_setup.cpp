/*
 * Lets the user fill in the practice's name, address and telephone numbers and saves what was
 * changed. The table FIELDS drives showing, editing and saving, so the three agree on the fields
 * and their order. practice_setup keeps two copies, one as read and one being edited, and the
 * difference between them is written after the confirmation. Leaving with Esc before that writes
 * nothing.
 */
#include "menu/screens/practice_setup.h"

#include "common/input/keys.h"
#include "common/input/text_field.h"
#include "common/screen/frames.h"
#include "common/screen/settings.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/support/scoped_value.h"
#include "platform/support/text.h"

#include <algorithm>

namespace {

constexpr text_field_rule TEXT_RULE{.width = 30, .pad = true};
constexpr text_field_rule ZIP_CODE_RULE{
    .width = 5, .no_blanks = true, .no_punctuation = true, .digits_only = true, .auto_exit = true};
constexpr text_field_rule ZIP_EXTENSION_RULE{
    .width = 4, .no_blanks = true, .no_punctuation = true, .digits_only = true};
constexpr text_field_rule AREA_CODE_RULE{
    .width = 3, .no_blanks = true, .no_punctuation = true, .auto_exit = true};
constexpr text_field_rule PHONE_RULE{
    .width = 8, .no_blanks = true, .no_punctuation = true, .template_text = "   -    "};

struct practice_field {
    // Points to a member, not to data, so the same row reads and writes whichever settings object
    // is at hand.
    std::string practice_settings::*value;
    int row, col;
    text_field_rule rule;
    const char* prompt;
    bool optional = false; // when blank it keeps its underscores, and starts empty
};

// The order is the order of editing. Zip code and extension share row 15: columns 41 to 45, a
// printed dash in 46, then 47 on.
constexpr practice_field FIELDS[]{
    {&practice_settings::practice_name, 8, 41, TEXT_RULE, "Enter Practice Name"},
    {&practice_settings::address_line_1, 10, 41, TEXT_RULE, "Enter Practice Address"},
    {&practice_settings::address_line_2, 11, 41, TEXT_RULE, "Enter Practice Address", true},
    {&practice_settings::city_state, 13, 41, TEXT_RULE, "Enter City and State"},
    {&practice_settings::zip_code, 15, 41, ZIP_CODE_RULE, "Enter Zip Code"},
    {&practice_settings::zip_extension, 15, 47, ZIP_EXTENSION_RULE, "Enter Zip Code", true},
    {&practice_settings::phone_area, 17, 41, AREA_CODE_RULE, "Enter Phone Number"},
    {&practice_settings::phone_number, 17, 45, PHONE_RULE, "Enter Phone Number"},
    {&practice_settings::phone2_area, 18, 41, AREA_CODE_RULE, "Enter 2nd Phone Number", true},
    {&practice_settings::phone2_number, 18, 45, PHONE_RULE, "Enter 2nd Phone Number", true},
};

bool is_left_out(const practice_field& field, const practice_settings& settings)
{
    return field.optional && without_trailing(settings.*field.value).empty();
}

void draw_practice_labels()
{
    draw_titled_screen(" PRACTICE SETUP ");
    print_lines(8, 20,
                {"Practice Name   :", "", "Address         :", "", "", "City, State     :", "",
                 "Zip Code        :", "", "Telephone       :"});
}

void draw_practice_blanks()
{
    // These blanks must match the columns in FIELDS: in ___-___-____ the area code takes 41 to 43
    // and the number starts at 45.
    for (const int row : {8, 10, 11, 13})
        repeat_char(row, 41, TEXT_RULE.width, '_');
    print_lines(15, 41, {"_____-____", "", "___-___-____", "___-___-____"});
}

void show_practice_values(const practice_settings& settings)
{
    for (const practice_field& field : FIELDS)
        if (!is_left_out(field, settings))
            print_text(field.row, field.col, padded(settings.*field.value, field.rule.width));
}

// False for Esc.
bool edit_practice_fields(practice_settings& settings, bool had_name)
{
    const scoped_value may_go_back{ui_flags.prev_field_allowed, true};
    // farthest is raised after each step, so it remembers how far the user got before going back.
    for (int index = 0, farthest = 0; index < std::ssize(FIELDS); farthest = std::max(farthest, index)) {
        const practice_field& field = FIELDS[index];
        // Shows the old text for a known practice, or in a field passed before. For a new one, F3
        // from index 2 to index 1 gives 1 < 2, so the text typed there is offered again.
        const bool show_old = (had_name || index < farthest) && !is_left_out(field, settings);
        show_status_with_exit(padded(field.prompt, 38) + (index > 0 ? "F3 - Previous" : ""));
        const entry_result result = enter_text_field(field.row, field.col, settings.*field.value, field.rule,
                                                     show_old ? field_start::show_old : field_start::empty);
        if (result == RESULT_ESC)
            return false;
        // F3 in the first field stays there. The help result moves nothing either, so the same
        // field is asked again.
        if (result == RESULT_PREVIOUS)
            index = std::max(index - 1, 0);
        else if (result != RESULT_HELP)
            ++index;
    }
    return true;
}

void save_changed_fields(const practice_settings& before, const practice_settings& edited)
{
    change_practice_settings([&](practice_settings& settings) {
        // Padding added by the field is not a change: MAIN with 26 blanks trims to MAIN and equals
        // a stored MAIN. Fields that did not change are left as they are in the settings passed
        // in.
        for (const practice_field& field : FIELDS)
            if (without_trailing(edited.*field.value) != before.*field.value)
                settings.*field.value = edited.*field.value;
    });
}

} // namespace

void practice_setup()
{
    draw_practice_labels();
    draw_practice_blanks();
    practice_settings before;
    // False leaves the underscores on show and makes the fields start empty.
    const bool had_name = read_practice_settings(before);
    if (had_name)
        show_practice_values(before);

    practice_settings edited = before;
    // Esc in a field skips the confirmation as well as the saving.
    if (edit_practice_fields(edited, had_name) && confirm_setup(20))
        save_changed_fields(before, edited);
}

bool confirm_setup(int row)
{
    show_status_with_exit("ENTER to Confirm Information");
    print_centered_color(row, " ENTER TO CONFIRM SETUP          ESC TO EXIT ", TITLE_COLORS);
    const entry_result result = wait_key();
    repeat_char(row, 1, 79, ' ');
    return result != RESULT_ESC;
}
