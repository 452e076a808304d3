/*
 * Answers F1 and Tab while a question is open. A reader hands the key back as its result,
 * show_requested_help turns it into the help box or the product information, and its true tells
 * ask_with_help to put the question again.
 */
#include "advisor/screens/help.h"

#include "advisor/screens/product_information.h"
#include "common/data/brand.h"
#include "common/input/keys.h"
#include "common/screen/popup.h"
#include "common/screen/ui_flags.h"

void show_help_box()
{
    const popup box{{12, 21, 23, 57}, TITLE_COLORS};
    if (!box)
        return;
    print_centered(13, " Vesk's Diet Hotline ");
    print_lines(15, 25,
                {"Assistance with diet selection", "can be obtained by consulting ",
                 "with the Customer Affairs     ", "Specialists at Vesk's.  You   ",
                 "can reach them by dialing     "});
    printf_text(20, 25, "     %s.", HOTLINE_NUMBER);
    print_text(22, 25, "   Press ENTER to Continue    ");
    park_cursor();
    wait_key();
}

bool show_requested_help(const consultation& visit, int result)
{
    if (result == RESULT_TAB)
        show_product_information(visit);
    else if (result == RESULT_HELP || result == KEY_F1)
        show_help_box();
    else
        return false;
    return true;
}

// Other keys are dropped until one gives a choice. Tab and F1 are tested first and come back as
// results, so that the caller can show the help and then redraw.
int read_choice_key(int max)
{
    park_cursor();
    ui_flags.prev_field_allowed = true;
    for (;;) {
        const key_code key = console_kit_get_key();
        if (key == KEY_TAB)
            return RESULT_TAB;
        if (key == KEY_F1)
            return KEY_F1;
        if (const std::optional<int> choice = digit_choice_of(key, max))
            return *choice;
    }
}
