/*
 * Shows the menu of food lines and stores the choice in the visit. read_choice_key supplies a
 * number or a special key; a number is marked on the screen and handed to take_indication, while
 * Esc and F3 leave without touching the line.
 */
#include "advisor/screens/dietary_indication.h"

#include "advisor/screens/help.h"
#include "common/input/keys.h"
#include "common/screen/popup.h"

namespace {

struct indication {
    const char* text;
    code<2> line_code;
};

constexpr indication INDICATIONS[]{
    {" Curalis-Therapeutic ", CURALIS_LINE},
    {" Curalis-Ambrel ", AMBREL_LINE},
    {" Lumena Products         ", LUMENA_LINE},
    {" Product Selection Assistance  ", ASSISTANCE_LINE},
};
constexpr int INDICATION_COUNT = std::size(INDICATIONS);

// Numbers start at 1, in row 11. A highlighted number of 0 matches no item, which gives the plain
// menu.
void draw_indication_items(int highlighted)
{
    for (int number = 1; number <= INDICATION_COUNT; ++number) {
        printf_color(10 + number, 23, TITLE_COLORS, "%d", number);
        print_choice(10 + number, 25, INDICATIONS[number - 1].text, number == highlighted);
    }
}

void take_indication(consultation& visit, code<2> line_code)
{
    const bool wants_assistance = line_code == ASSISTANCE_LINE;
    // Needs both the choice and the availability; ASSISTANCE_LINE is kept as the line under the
    // same condition.
    visit.from_assistance = wants_assistance && visit.assistance_available;
    visit.line_code = wants_assistance && !visit.assistance_available ? "" : line_code;
}

} // namespace

entry_result select_dietary_indication(consultation& visit)
{
    const popup box{{9, 21, 15, 57}, BOX_COLORS};
    if (!box)
        return RESULT_OK;
    print_centered_color(9, " DIETARY INDICATION ", TITLE_COLORS);
    draw_indication_items(0);
    show_status("Enter Choice                  F1 for Help                          ESC to Exit");

    // Cleared before the first key, so leaving by Esc or F3 does not keep the flag from an earlier
    // round.
    visit.from_assistance = false;
    for (;;) {
        switch (const int choice = read_choice_key(INDICATION_COUNT)) {
        case CHOICE_ESC:
            return RESULT_ESC;
        case KEY_F3:
            return RESULT_PREVIOUS;
        case KEY_F1:
            show_help_box();
            break;
        case CHOICE_NEXT:
        case RESULT_TAB:
            break;
        default:
            draw_indication_items(choice);
            take_indication(visit, INDICATIONS[choice - 1].line_code);
            return RESULT_OK;
        }
    }
}
