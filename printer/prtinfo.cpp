// prtinfo: writes the chosen printer and its port, or why the printer kit cannot start.

#include "platform/printer_kit/printer_kit.h"
#include "platform/support/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Null where the kit has at least found out which printer is meant.
const char* failure_line(kit_status status)
{
    switch (status) {
    case kit_status::no_database:
        return "Database not found.";
    case kit_status::device_not_found:
        return "Device not found.";
    case kit_status::device_data_missing:
        return "Device data missing.";
    case kit_status::printer_not_found:
        return "Printer not found.";
    case kit_status::printer_data_missing:
        return "Printer data missing.";
    default:
        return nullptr;
    }
}

int report_printer_setting()
{
    if (const char* line = failure_line(printer_kit_start(1))) {
        std::puts(line);
        printer_kit_abort();
        return EXIT_FAILURE;
    }
    // No byte of a damaged database is to reach the terminal as a command.
    std::string names = printer_kit_maker_name + ' ' + printer_kit_printer_name;
    std::ranges::replace_if(names, std::not_fn(is_printable), '?');
    std::printf("%s\nPort = LPT%d\n", names.c_str(), printer_kit_port_number);
    printer_kit_finish();
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main()
{
    return report_printer_setting();
}
