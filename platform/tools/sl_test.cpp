// sl_test DATABASE DEVICE: prints the printer test page.

#include "platform/dos/environment.h"
#include "platform/printer_kit/printer_kit.h"
#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <cstdio>
#include <cstdlib>

namespace {

// At 72.27 * 65536 units to the inch this is two thirds of an inch, four lines at six to the inch.
constexpr long TOP_MARGIN = 3157524;
// About 0.3 inch, or three characters at ten to the inch.
constexpr long LEFT_MARGIN = 1420800;

struct font_sample {
    const char* name;
    font_request font;
    // What fits in about eight inches: 80 characters at ten to the inch, 133 at nearly 17.
    int full_line;
};

constexpr font_sample SAMPLES[]{
    {"Normal", {}, 80},
    {"Bold", {.weight = font_weight::bold}, 80},
    {"Compressed", {.pitch = font_pitch::seventeen_per_inch}, 133},
    {"Compressed bold", {.pitch = font_pitch::seventeen_per_inch, .weight = font_weight::bold}, 133},
};

void print_sample(const font_sample& sample)
{
    printer_kit_find_font(sample.font);
    printer_kit_print_text(formatted("%s print, and ", sample.name));
    printer_kit_set_underline(true);
    printer_kit_print_text("the same underlined");
    printer_kit_set_underline(false);
    printer_kit_print_text(formatted(".  A full line has %d characters:\n", sample.full_line));
    // Each digit is its column modulo 10, so a line of 80 ends in 0 and one of 133 in 3, and a
    // line cut short shows where.
    for (int column = 1; column <= sample.full_line; ++column)
        printer_kit_print_char(static_cast<char>('0' + column % 10));
    printer_kit_print_text("\n\n");
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = command_arguments(argc, argv);
    if (arguments.size() != 2) {
        std::fputs("usage: sl_test DATABASE DEVICE\n", stderr);
        return EXIT_FAILURE;
    }
    // Must come before the start, which takes the database's name from this variable.
    set_variable("SL_PDB", arguments[0]);
    if (const kit_status status = printer_kit_start(leading_number(arguments[1]));
        status != kit_status::ready) {
        std::fprintf(stderr, "sl_test: the printer kit did not start (status %d)\n",
                     static_cast<int>(status));
        return EXIT_FAILURE;
    }

    printer_kit_trap_critical_errors();
    // Margins are set before the first text, because a job keeps those it begins with.
    printer_kit_set_top_margin(TOP_MARGIN);
    printer_kit_set_left_margin(LEFT_MARGIN);
    printer_kit_print_text(formatted("PRINTER TEST\n\n%s %s on LPT%d\n\n", printer_kit_maker_name.c_str(),
                                     printer_kit_printer_name.c_str(), printer_kit_port_number));
    for (const font_sample& sample : SAMPLES)
        print_sample(sample);
    // The job may be held back until its end, so the page is complete only after this.
    printer_kit_finish();
    return EXIT_SUCCESS;
}
