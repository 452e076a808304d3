/*
 * Draws the screens that end the installation and turns their answers into plain results for
 * install_main. The result of the printer test decides whether its question follows, and an N to
 * that leads to the steps for changing the printer. Each public function clears the screen first,
 * so none relies on what the one before left there.
 */
#include "install/screens/closing_screens.h"

#include "common/input/keys.h"
#include "common/print/printer_test.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"
#include "install/screens/setup_screen.h"

namespace {

void draw_test_question()
{
    clear_screen();
    const color_scope colors{BOX_COLORS};
    draw_box({11, 10, 15, 70});
    print_text(13, 14, "Was the Output From the Printer Test Correct?");
    print_text(13, 62, "(Y/N)");
}

} // namespace

bool run_install_printer_test()
{
    clear_screen();
    draw_printer_test_box(16);
    print_centered_color(17, "   ESC to Skip Test   ", TITLE_COLORS);
    return run_printer_test_on_enter();
}

bool ask_test_output_correct()
{
    draw_test_question();
    // Other letters bring the field back without a sound, unlike the setup screen, which beeps.
    return read_yes_or_no(13, 60, on_other_answer::keep_quiet);
}

void show_printer_change_steps()
{
    clear_screen();
    const color_scope colors{BOX_COLORS};
    draw_box({8, 8, 18, 71});
    print_text(10, 12, "Use the Following Sequence to Change Your Printer Setup:");
    print_lines(12, 15,
                {"STEP 1: At the DOS Prompt, Type 'bwl' to Start BWL.",
                 "STEP 2: Select 'U' to Enter the BWL Utilities Option.",
                 "STEP 3: Select 3 to Enter the Printer Setup Option.",
                 "STEP 4: Choose a Different Printer Selection."});
    print_color(17, 28, "   ENTER to Continue   ", TITLE_COLORS);
    // ENTER is the single way on; Esc beeps like the rest.
    while (console_kit_get_key() != KEY_ENTER)
        beep();
}

next_program finish_installation()
{
    clear_screen();
    const color_scope colors{BOX_COLORS};
    draw_box({6, 23, 15, 59});
    print_lines(8, 25,
                {"BWL Installation is now Complete.", "Do you Wish to Start BWL now, or",
                 "go out to the DOS Prompt?"});
    // Written after the box, since row 6 is its top edge and drawing the box later would cover the
    // title.
    print_color(6, 27, "   INSTALLATION COMPLETE   ", TITLE_COLORS);
    draw_box({17, 23, 20, 59});
    printf_text(18, 33, "%c and %c to Select", UP_ARROW, DOWN_ARROW);
    print_text(19, 34, "ENTER to Accept");

    const std::string choices[]{"  BWL  ", "  DOS  "};
    // The list starts on BWL, and index 0 is what starts the menu.
    int index = 0;
    select_list_item(12, 37, choices, index, list_paging::off);
    return index == 0 ? next_program::menu : next_program::none;
}
