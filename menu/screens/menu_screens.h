// The two menus' screens. Each is drawn, and asked until a choice is made.
#pragma once

enum class main_choice { feeding_advisor, comparative_costs, storage, utilities, about, leave };
main_choice ask_main_menu();

// The values are the keys that choose them.
enum class utility_choice : char {
    retail_prices = '1',
    practice,
    printer,
    display,
    body_weight,
    print_mode,
    leave
};
utility_choice ask_utilities_menu();
