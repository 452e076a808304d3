/*
 * Draws the two menus and turns what is typed into an enum value for the loops that act on it. The
 * main menu looks the text up in a table, while the utilities menu takes the character itself as
 * the value. Both ask again without a message when the entry means nothing. A menu is drawn once
 * per call, since the screens opened from it draw over it.
 */
#include "menu/screens/menu_screens.h"

#include "common/input/text_field.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"

#include <utility>

namespace {

constexpr int ITEM_COL = 25;
constexpr int CHOICE_ROW = 20;
constexpr int CHOICE_COL = 37;

constexpr text_field_rule MAIN_CHOICE_RULE{
    .width = 2, .upper_case = true, .no_blanks = true, .no_punctuation = true};
constexpr text_field_rule UTILITY_CHOICE_RULE{.width = 1, .no_blanks = true, .no_punctuation = true};

// Choices can be typed short or in full: 1 and 10 mean the same. The lookup compares whole texts,
// so a single character is listed with a blank in the second place.
constexpr std::pair<std::string_view, main_choice> MAIN_ENTRIES[]{
    {"10", main_choice::feeding_advisor},   {"1 ", main_choice::feeding_advisor},
    {"20", main_choice::comparative_costs}, {"2 ", main_choice::comparative_costs},
    {"30", main_choice::storage},           {"3 ", main_choice::storage},
    {"U ", main_choice::utilities},
};

void draw_menu(std::string_view title, int row, std::initializer_list<std::string_view> items)
{
    draw_titled_screen(title);
    for (const std::string_view item : items) {
        print_text(row, ITEM_COL, item);
        // Items stand two rows apart: four from row 9 end in row 15, and six from row 7 in row 17,
        // clear of the selection in row 20.
        row += 2;
    }
    print_text(CHOICE_ROW, ITEM_COL, "Selection:");
}

void draw_main_menu()
{
    draw_menu(" VESK'S PLENDA SOFTWARE - VERSION 1.0 ", 9,
              {"10 ... Vesk's Plenda", "20 ... Comparative Cost", "30 ... Vesk's Product Storage & Handling",
               " U ... Utilities"});
    show_status("Enter Choice                F1 - About This Program                ESC to Exit");
}

void draw_utilities_menu()
{
    draw_menu(" PLENDA UTILITIES ", 7,
              {"1 ... Vesk's Retail Prices", "2 ... Practice Setup", "3 ... Printer Setup",
               "4 ... Color / Monochrome Display", "5 ... Body Weight Preference",
               "6 ... Print Mode Preference"});
    show_status_with_exit("Enter Choice");
}

main_choice enter_menu_choice()
{
    for (std::string text;;) {
        const entry_result result =
            enter_text_field(CHOICE_ROW, CHOICE_COL, text, MAIN_CHOICE_RULE, field_start::empty);
        if (result == RESULT_HELP)
            return main_choice::about;
        if (result == RESULT_ESC)
            return main_choice::leave;
        for (const auto& [entry, choice] : MAIN_ENTRIES)
            if (text == entry)
                return choice;
    }
}

utility_choice enter_utility_choice()
{
    for (std::string text;;) {
        if (enter_text_field(CHOICE_ROW, CHOICE_COL, text, UTILITY_CHOICE_RULE, field_start::empty) ==
            RESULT_ESC)
            return utility_choice::leave;
        // The key is the value: '3' gives printer. The upper bound leaves out '7', the value of
        // leave, so that key does not close the menu. An empty text yields a null character, which
        // is below '1'.
        if (const utility_choice choice{text[0]};
            choice >= utility_choice::retail_prices && choice < utility_choice::leave)
            return choice;
    }
}

} // namespace

main_choice ask_main_menu()
{
    draw_main_menu();
    return enter_menu_choice();
}

utility_choice ask_utilities_menu()
{
    draw_utilities_menu();
    return enter_utility_choice();
}
