// A small program on the console kit that lists the keys it gets, and does on request what is hard to
// make the real programs do. Its argument is the row that it writes on.

#include "platform/console_kit/console_kit.h"
#include "platform/dos/environment.h"
#include "platform/dos/programs.h"
#include "platform/support/text.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const int row = leading_number(join_words(command_arguments(argc, argv)));
    const std::vector<std::string> next{"console_probe", std::to_string(row + 1)};
    console_kit_set_cursor(row, 0);
    console_kit_printf(0x1F, "probe %d \x18\xC9\x1b:", row);

    for (;;) {
        switch (const key_code key = console_kit_get_key()) {
        case 'q':
            return 0;
        case 'x':
            std::abort();
        case 'd':
            console_kit_break_checking(false);
            console_kit_write(0x07, " deaf");
            break;
        case 'o':
            overlay_program("CONSOLE_PROBE.exe", next);
            break;
        case 'c':
            run_program({.file = "console_probe", .arguments = next});
            console_kit_set_cursor(row, 40);
            console_kit_write(0x07, "back");
            break;
        case 'n':
            console_kit_set_cursor(console_kit_get_cursor().row + 1, 0);
            break;
        default:
            console_kit_printf(0x07, " %X", key);
        }
    }
}
