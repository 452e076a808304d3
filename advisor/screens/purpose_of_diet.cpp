/*
 * Finds out what a picked product is to be fed for and stores it in the visit. The formula code
 * decides the way: p/1 gets a menu of the liquid purposes, the formulas in PURPOSES get a box with
 * two choices, and others pass without a question. For a growing dog the months to feed follow,
 * and backing out of them returns to the two choices, not to the product list.
 */
#include "advisor/screens/purpose_of_diet.h"

#include "advisor/screens/help.h"
#include "common/input/keys.h"
#include "common/input/number_menu.h"
#include "common/input/text_field.h"
#include "common/screen/popup.h"

#include <utility>

namespace {

constexpr text_field_rule GROWTH_AGE_RULE{.width = 2, .digits_only = true, .tab_allowed = true};

struct purpose_text {
    const char* plain;
    const char* highlighted;
};

// The first purpose is answered with 1 and stored as purpose::first, the second with 2.
struct two_purposes {
    code<5> formula;
    purpose_text first, second;
};

constexpr purpose_text NURSING{"Pregnant or Nursing   ", "Pregnant or Nursing   "};

constexpr two_purposes PURPOSES[]{
    {"p/3", {"Maintenance       ", "Maintenance  "}, {"Weight Loss       ", "Weight Loss   "}},
    {"p/4",
     {"Fiber Responsive Diseases", "Fiber Responsive Diseases"},
     {"Obesity Prevention", "Obesity Prevention    "}},
    {"CG", {"Puppy", "Puppy"}, NURSING},
    {"FG", {"Kitten", "Kitten"}, NURSING},
};

bool select_liquid_purpose(consultation& visit)
{
    // Same order as LIQUID_PURPOSES, so that choice 1 stands for element 0 when it is taken below.
    std::array<std::string_view, std::size(LIQUID_PURPOSES)> labels;
    std::ranges::transform(LIQUID_PURPOSES, labels.begin(), &purpose_factor::purpose_label);

    bool open = false;
    const int choice = ask_with_help(
        visit, "Enter Choice      F1 for Help      TAB - Product Information       ESC to Exit", [&] {
            // The menu stays open while help is shown: the first call opens it, and a call after
            // F1 or Tab resumes it instead of opening a second one.
            if (std::exchange(open, true))
                return resume_number_menu();
            return open_number_menu(16, 35, {.esc_allowed = true, .tab_allowed = true}, 0, "PURPOSE OF DIET",
                                    labels);
        });
    close_number_menu();
    if (choice == RESULT_ESC || choice == MENU_NOT_OPENED)
        return false;
    visit.liquid_purpose = LIQUID_PURPOSES[choice - 1];
    return true;
}

bool enter_growth_age(consultation& visit)
{
    if (!visit.for_growing_pet() || visit.category_species != species::canine)
        return true;
    // The default also stands when the area cannot be saved and the question is left out.
    visit.growth_months = "12";
    const region_scope covered{{20, 34, 22, 79}};
    if (!covered)
        return true;
    if (visit.formula_code == "CG") {
        draw_box({20, 38, 22, 79});
        print_text(21, 40, "Age to feed Canine Growth:  __ Months");
    }
    const entry_result result = ask_with_help(
        visit, "Enter Age to Feed Canine Growth      TAB - Product Information     ESC to Exit", [&] {
            // Column 68 is where the two underscores of the label fall: 40 plus 28 characters.
            return enter_text_field(21, 68, visit.growth_months, GROWTH_AGE_RULE, field_start::show_old);
        });
    trim_trailing_blanks(visit.growth_months);
    return result == RESULT_OK;
}

bool select_purpose_of_diet(consultation& visit, const two_purposes& texts)
{
    const popup box{{16, 50, 21, 79}, current_colors()};
    if (!box)
        return false;
    print_color(16, 57, " PURPOSE OF DIET ", TITLE_COLORS);
    print_color(18, 52, "1", TITLE_COLORS);
    print_color(19, 52, "2", TITLE_COLORS);

    for (;;) {
        // Printed on each pass, which also takes back the highlight of a choice whose age question
        // was left.
        print_lines(18, 54, {texts.first.plain, texts.second.plain});
        const int choice = ask_with_help(
            visit, "Enter Choice       F1 for Help      TAB - Product Information      ESC to Exit",
            [] { return read_choice_key(2); });
        if (choice == CHOICE_ESC || choice == KEY_F3)
            return false;
        if (choice == CHOICE_NEXT)
            continue;
        print_color(17 + choice, 54, (choice == 1 ? texts.first : texts.second).highlighted, TITLE_COLORS);
        // Stored before enter_growth_age, which asks the visit whether the pet is growing.
        visit.purpose_flag = choice == 1 ? purpose::first : purpose::second;
        if (enter_growth_age(visit))
            return true;
    }
}

} // namespace

bool select_purpose(consultation& visit)
{
    if (visit.formula_code == "p/1")
        return select_liquid_purpose(visit);
    for (const two_purposes& texts : PURPOSES)
        if (texts.formula == visit.formula_code)
            return select_purpose_of_diet(visit, texts);
    return true;
}
