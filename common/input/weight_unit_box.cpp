/*
 * Prints a unit's abbreviation, and lets the user pick one of three units in a small box over the
 * current screen. The picker saves the area it covers and the status line before it draws and
 * waits for a choice. The caller's unit is written just when one was picked.
 */
#include "common/input/weight_unit_box.h"

#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/saved_region.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/support/scoped_value.h"

namespace {

constexpr rectangle UNIT_BOX{8, 29, 12, 51};
constexpr color_pair MARKED_COLORS{1, 3};

void draw_unit_box(mass_unit current)
{
    const color_scope colors{CYAN_BOX_COLORS};
    draw_box(UNIT_BOX);
    int number = 0;
    for (const char* name : {"  GRAMS         ", "  KILOGRAMS     ", "  POUNDS        "}) {
        // Pre-increment puts choice 1 on row 9 and choice 3 on row 11, between the edges on rows 8
        // and 12.
        const int row = UNIT_BOX.top + ++number;
        printf_color(row, 30, MARKED_COLORS, "%d", number);
        if (unit_of_setting(number) == current)
            print_color(row, 32, name, MARKED_COLORS);
        else
            print_text(row, 32, name);
    }
    show_status("Select Measurement     ENTER to Select Highlighted Measurement     ESC to Exit");
}

} // namespace

void print_weight_unit(mass_unit unit, int row, int col)
{
    print_text(row, col, weight_unit_abbreviation(unit));
}

entry_result select_weight_unit(mass_unit& unit)
{
    const scoped_value no_onboard{ui_flags.onboard_allowed, false};
    const region_scope box{UNIT_BOX};
    // When the area cannot be saved, nothing is drawn and the caller's unit stands.
    if (!box)
        return RESULT_OK;
    const region_scope status{{STATUS_ROW, 1, STATUS_ROW, 79}};
    if (!status)
        return RESULT_OK;

    draw_unit_box(unit);
    const int choice = read_letter_choice("123");
    if (choice == CHOICE_ESC)
        return RESULT_ESC;
    if (choice != CHOICE_NEXT)
        unit = static_cast<mass_unit>(choice);
    return RESULT_OK;
}
