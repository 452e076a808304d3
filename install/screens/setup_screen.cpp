/*
 * Asks for display, port and printer in turn and repeats the round until the summary is confirmed
 * with Y. Nothing is saved here: the answers go back to the caller in an install_choice.
 * read_yes_or_no also serves the closing screens.
 */
#include "install/screens/setup_screen.h"

#include "common/data/practice_settings.h"
#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"

namespace {

constexpr int PORT_LIST_ROW = 15;

void draw_install_setup()
{
    clear_screen();
    for (const rectangle& frame :
         {rectangle{3, 7, 21, 73}, {22, 20, 24, 60}, {6, 10, 11, 28}, {12, 10, 19, 28}})
        draw_box_lines(frame, box_fill::none);
    printf_text(23, 23, "%c and %c to Select   ENTER to Accept", UP_ARROW, DOWN_ARROW);
    print_reverse(6, 14, "  DISPLAY  ");
    label_port_box(12, PORT_LIST_ROW);
    draw_printer_box();
}

char select_display()
{
    const std::string displays[]{"    COLOR     ", "  MONOCHROME  "};
    int index = 0;
    select_list_item(8, 13, displays, index, list_paging::off);
    return index == 0 ? COLOR_DISPLAY : MONOCHROME_DISPLAY;
}

bool confirm_install_choice(const install_choice& choice)
{
    draw_box({14, 21, 23, 59});
    print_text(16, 28, "Color:");
    print_text(16, 36, choice.display_letter == COLOR_DISPLAY ? "Yes" : "No");
    show_printer_choice(17, choice.printer);
    return read_yes_or_no(21, 45, on_other_answer::beep);
}

} // namespace

install_choice ask_install_choice()
{
    // Lives outside the loop, so after an N the last round's port is still in it when select_port
    // is called.
    install_choice choice;
    do {
        // Drawn again in each round because the confirmation box covers part of the screen.
        draw_install_setup();
        choice.display_letter = select_display();
        select_port(PORT_LIST_ROW, choice.printer.port);
        // Ports count from 1 and this argument from 0, so port 1 passes 0.
        choice.printer.printer = select_printer_page(choice.printer.port - 1, on_esc::stay);
    } while (!confirm_install_choice(choice));
    return choice;
}

bool read_yes_or_no(int row, int col, on_other_answer otherwise)
{
    // Esc is no way out: the field's result is ignored and the text alone decides.
    for (std::string answer;;) {
        enter_text_field(row, col, answer, CONFIRMATION_RULE, field_start::empty);
        if (answer == "Y" || answer == "N")
            return answer == "Y";
        if (otherwise == on_other_answer::beep)
            beep();
    }
}
