/*
 * Takes the user from the memory check through the choice of a target, the unpacking, the settings
 * and the printer test to the main menu or back to DOS. The early ways out go through end_with,
 * which clears the screen and passes its exit code back up. install_files makes the target
 * current, so the steps after it run from there.
 */
#include "install/installer.h"

#include "common/screen/banner.h"
#include "common/screen/settings.h"
#include "common/screen/ui_flags.h"
#include "install/screens/closing_screens.h"
#include "install/screens/setup_screen.h"
#include "install/screens/target_screen.h"
#include "platform/dos/environment.h"
#include "platform/dos/interpreter.h"
#include "platform/dos/paths.h"
#include "platform/dos/programs.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int FEWEST_KILOBYTES = 620;
constexpr int POUNDS_SETTING = 3;

int end_with(const std::string& message, int exit_code)
{
    run_command("cls");
    std::fputs(message.c_str(), stdout);
    return exit_code;
}

void save_install_settings(const install_choice& choice)
{
    ui_flags.color_mode = choice.display_letter == COLOR_DISPLAY;
    write_practice_settings({.weight_unit = POUNDS_SETTING,
                             .display_letter = choice.display_letter,
                             .print_quality = DRAFT_QUALITY});
    save_printer_choice(choice.printer);
}

} // namespace

int install_main()
{
    if (conventional_memory_kilobytes < FEWEST_KILOBYTES)
        return end_with("You Need 640K of Conventional Memory to run the Plenda Software.\n", EXIT_SUCCESS);
    show_banner(banner_pause::two_seconds);
    default_drive('A', current_directory());

    const std::optional<install_target> target = enter_install_target();
    if (!target)
        return end_with("BWL Installation Aborted.", EXIT_FAILURE);
    show_copying_notice();
    // An empty text means success. Each failure line brings its own line end in front, so it can
    // follow the message directly.
    if (const std::string failures = install_files(*target); !failures.empty())
        return end_with("BWL Installation Failed." + failures, EXIT_FAILURE);

    set_variable("SL_PDB", target->printer_database());
    save_install_settings(ask_install_choice());
    // A skipped test asks nothing, and the steps appear only after an N.
    if (run_install_printer_test() && !ask_test_output_correct())
        show_printer_change_steps();
    // A program that cannot be loaded returns here, and the hint below is then shown as well.
    if (finish_installation() == next_program::menu)
        overlay_program("bwlmain.exe", {"bwlmain.exe"});
    return end_with("Type 'bwl' to Start.", EXIT_SUCCESS);
}
