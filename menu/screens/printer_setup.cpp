#include "menu/screens/printer_setup.h"

#include "common/input/keys.h"
#include "common/print/printer_choice.h"
#include "common/print/printer_test.h"
#include "common/screen/frames.h"
#include "common/screen/message_box.h"
#include "common/screen/writers.h"
#include "platform/printer_kit/printer_kit.h"

namespace {

constexpr int PORT_LIST_ROW = 8;

enum class confirmation { yes, no, esc };

// The other failures are what a new choice is there to mend.
bool database_is_usable()
{
    const kit_status status = printer_kit_start(1);
    printer_kit_finish();
    return status != kit_status::no_database && status != kit_status::device_not_found &&
           status != kit_status::printer_not_found;
}

void draw_printer_setup()
{
    clear_work_screen();
    draw_screen_header("");
    const color_scope colors{BOX_COLORS};
    printf_text(STATUS_ROW, 1, " %c and %c to Select", UP_ARROW, DOWN_ARROW);
    print_centered(STATUS_ROW, "ENTER to Accept");
    print_text(STATUS_ROW, 68, "ESC to Exit");
    draw_printer_box();
    draw_box({6, 10, 11, 28});
    label_port_box(6, PORT_LIST_ROW);
}

confirmation confirm_printer_choice(const printer_choice& choice)
{
    print_status_line(1, " Enter 'Y' or 'N'                                                  ESC to Exit");
    const color_scope colors{TITLE_COLORS};
    draw_box({13, 21, 21, 59});
    show_printer_choice(15, choice);
    for (std::string answer;; beep()) {
        if (enter_text_field(19, 45, answer, CONFIRMATION_RULE, field_start::empty) != RESULT_OK)
            return confirmation::esc;
        print_text(19, 45, "_");
        if (answer == "Y" || answer == "N")
            return answer == "Y" ? confirmation::yes : confirmation::no;
    }
}

std::optional<printer_choice> ask_printer_choice()
{
    for (;;) {
        draw_printer_setup();
        printer_choice choice;
        if (select_port(PORT_LIST_ROW, choice.port) == list_exit::esc)
            return std::nullopt;
        choice.printer = select_printer_page(0, on_esc::leave);
        const confirmation answer = choice.printer ? confirm_printer_choice(choice) : confirmation::esc;
        if (answer != confirmation::no)
            return answer == confirmation::yes ? std::optional{choice} : std::nullopt;
    }
}

void run_printer_test()
{
    clear_work_screen();
    draw_screen_header("");
    print_status_line(1, " ENTER to Start                                                    ESC to Exit");
    draw_printer_test_box(17);
    run_printer_test_on_enter();
}

} // namespace

void printer_setup()
{
    if (!database_is_usable()) {
        message_box("Printer Database not Found");
    } else if (const std::optional<printer_choice> choice = ask_printer_choice()) {
        save_printer_choice(*choice);
        run_printer_test();
    }
}
