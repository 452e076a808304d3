/*
 * Runs the advisor from start to hand-over in three nested loops: clients, the pets of one client,
 * and the entry fields of one pet. run_client_loop asks for the name, run_pet_loop repeats for
 * each pet, and enter_pet_fields reports through pet_entry which of the loops should go on. One
 * consultation object serves the whole run, so whatever must not pass from one pet to the next has
 * to be cleared by reset_pet.
 */
#include "advisor/feeding_advisor.h"

#include "advisor/diet_steps.h"
#include "advisor/rules/assistance.h"
#include "advisor/screens/catalogue_loading.h"
#include "advisor/screens/entry_screen.h"
#include "common/print/printer_layer.h"
#include "common/screen/settings.h"
#include "common/screen/ui_flags.h"
#include "platform/console_kit/console_kit.h"
#include "platform/dos/programs.h"
#include "platform/support/scoped_value.h"

namespace {

enum class pet_entry { complete, next_pet, next_client, back_to_client };

void take_client_name(consultation& visit, std::span<const std::string> arguments)
{
    const std::string words = join_words(arguments);
    visit.started_with_arguments = !words.empty();
    // NO_CLIENT_NAME stands for a client without a name, so the name stays empty, though
    // started_with_arguments is set all the same.
    if (!words.starts_with(NO_CLIENT_NAME))
        visit.client_name = code<CLIENT_NAME_WIDTH>{words}.trimmed();
}

void reset_pet(consultation& visit, const practice_settings& practice)
{
    clear_pet_fields();
    visit.pet_name.clear();
    visit.pet_species = species::canine;
    visit.pet_sex = sex::male;
    visit.current_weight = 0;
    visit.calculation_weight = 0;
    visit.from_assistance = false;
    // Without a preferred unit in the settings, the unit last used stays in force for the next
    // pet.
    if (const mass_unit preferred = unit_of_setting(practice.weight_unit); preferred != mass_unit::none)
        visit.entered_weight_unit = preferred;
}

pet_entry enter_pet_fields(consultation& visit)
{
    constexpr std::array FIELDS{enter_pet_name, select_species, select_sex, enter_current_weight};
    const scoped_value may_go_back{ui_flags.prev_field_allowed, true};
    for (int field = 0; field < std::ssize(FIELDS);) {
        const entry_result result = FIELDS[field](visit);
        // Esc in the first field gives up the client, in a later one only the pet: at select_sex,
        // field 2, it leads to an empty form for the same client.
        if (result == RESULT_ESC)
            return field == 0 ? pet_entry::next_client : pet_entry::next_pet;
        if (result == RESULT_PREVIOUS && field == 0)
            return pet_entry::back_to_client;
        field += result == RESULT_PREVIOUS ? -1 : 1;
    }
    return pet_entry::complete;
}

// One client's pets, until the user leaves the pet's name by Esc or goes back from it.
pet_entry run_pet_loop(consultation& visit, catalogue& foods, const practice_settings& practice)
{
    // The reset runs between pets but not before the first, so that a pet typed in before going
    // back to the client's name is still there afterwards.
    for (;; reset_pet(visit, practice)) {
        const pet_entry entry = enter_pet_fields(visit);
        if (entry == pet_entry::complete)
            run_diet_steps(visit, foods, practice);
        else if (entry != pet_entry::next_pet)
            return entry;
    }
}

void run_client_loop(consultation& visit, catalogue& foods, const practice_settings& practice)
{
    draw_entry_screen(visit);
    reset_pet(visit, practice);
    while (enter_client_name(visit) == RESULT_OK) {
        // The arguments count for the first name entry only.
        visit.started_with_arguments = false;
        // After back_to_client the name and the pet are kept for correction; only a new client
        // starts with empty fields.
        if (run_pet_loop(visit, foods, practice) == pet_entry::next_client) {
            visit.client_name.clear();
            reset_pet(visit, practice);
        }
    }
}

} // namespace

int feeding_advisor_main(std::span<const std::string> client_name_arguments)
{
    consultation visit;
    take_client_name(visit, client_name_arguments);
    const practice_settings practice = start_with_practice_settings();
    console_kit_break_checking(false);
    visit.assistance_available = check_assistance_files();
    printer_open(practice.print_quality);

    // The catalogue lives only inside this statement, so it is released before the menu is loaded.
    // If it cannot be read, no client is asked for and the menu follows at once.
    if (catalogue foods; load_catalogue(foods))
        run_client_loop(visit, foods, practice);

    printer_close();
    overlay_program("bwlmain.exe", {"bwlmain.exe", "main"});
    return EXIT_CODE_FAILED;
}
