/*
 * Runs the main menu and the utilities menu as loops: ask, carry out the choice, ask again. The
 * larger programs are started with overlay_program, while the small screens are plain calls that
 * return to the loop. menu_main loads the settings first, lets the command line pick a shortcut,
 * and then enters the main menu whichever shortcut was taken.
 */
#include "menu/menus.h"

#include "common/screen/banner.h"
#include "common/screen/settings.h"
#include "menu/screens/information.h"
#include "menu/screens/menu_screens.h"
#include "menu/screens/practice_setup.h"
#include "menu/screens/preferences.h"
#include "menu/screens/printer_setup.h"
#include "platform/dos/programs.h"
#include "platform/support/text.h"

namespace {

// A program that cannot be loaded just brings the menu back.

void start_feeding_advisor()
{
    // The list holds the program's arguments, beginning with its own name.
    overlay_program("BWL245.exe", {"bwl245.exe"});
}

void start_comparative_costs()
{
    overlay_program("BWL247.exe", {"bwl247.exe"});
}

void start_retail_prices()
{
    overlay_program("BWL244.exe", {"bwl244.exe"});
}

void run_utilities_menu()
{
    for (;;) {
        switch (ask_utilities_menu()) {
        case utility_choice::retail_prices:
            start_retail_prices();
            break;
        case utility_choice::practice:
            practice_setup();
            break;
        case utility_choice::printer:
            printer_setup();
            break;
        case utility_choice::display:
            display_preference();
            break;
        case utility_choice::body_weight:
            body_weight_preference();
            break;
        case utility_choice::print_mode:
            print_quality_preference();
            break;
        case utility_choice::leave:
            // Leaves the loop as well as the switch, back to the main menu or to menu_main.
            return;
        }
    }
}

void run_main_menu()
{
    for (;;) {
        switch (ask_main_menu()) {
        case main_choice::feeding_advisor:
            start_feeding_advisor();
            break;
        case main_choice::comparative_costs:
            start_comparative_costs();
            break;
        case main_choice::storage:
            show_storage_information();
            break;
        case main_choice::utilities:
            run_utilities_menu();
            break;
        case main_choice::about:
            show_about();
            break;
        case main_choice::leave:
            return;
        }
    }
}

} // namespace

int menu_main(std::span<const std::string> arguments)
{
    const std::string menu_start_word = join_words(arguments);
    start_with_practice_settings();
    // The test is for a prefix in lower case: bwl, as written into b.bat, matches, and BWL does
    // not.
    if (menu_start_word.starts_with("bwl"))
        start_feeding_advisor();
    else if (menu_start_word.starts_with("util"))
        run_utilities_menu();
    else if (!menu_start_word.starts_with("main"))
        show_banner(banner_pause::two_seconds);

    // Reached after the utilities are left, and also when the advisor could not be loaded.
    run_main_menu();
    show_banner(banner_pause::none);
    return 0;
}
