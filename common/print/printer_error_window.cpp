#include "common/print/printer_error_window.h"

#include "common/input/keys.h"
#include "common/screen/frames.h"
#include "common/screen/saved_region.h"
#include "common/screen/writers.h"
#include "platform/printer_kit/reports.h"

#include <optional>

namespace {

constexpr color_pair HEADING_COLORS{7, 4};

// Set while the window is shown, even when it holds nothing: saving again would save the window itself.
std::optional<saved_region> printer_error_region;

void draw_error_window()
{
    const color_scope colors{ERROR_COLORS};
    draw_box({4, 17, 15, 63});
    print_centered_color(4, "  PRINTER ERROR!  ", HEADING_COLORS);
    print_lines(6, 20,
                {"A Printer Error has Occurred.  It May Have", "Been Caused by One of These Conditions:"});
    print_lines(8, 25,
                {"1) The Power is Off", "2) The Printer is Off Line", "3) The Printer is Out of Paper",
                 "4) The Printer is Connected to the", "   Wrong Port"});
    print_text(14, 20, "Please Correct the Problem and Try Again.");

    draw_box({17, 19, 20, 61});
    print_color(18, 22, "NOTE:", HEADING_COLORS);
    print_lines(18, 28, {"The Printer Will Begin to Print", "as Soon as it is On Line."});
}

} // namespace

void printer_error_handler(std::string_view /*prefix*/, std::string_view /*message*/, int flags)
{
    if (flags != REPORT_OFF_LINE) {
        if (printer_error_region)
            restore_region(*printer_error_region);
        printer_error_region.reset();
        return;
    }
    if (!printer_error_region) {
        flush_keys(); // an A or I typed before the window was there is no answer to it
        printer_error_region = save_region({4, 17, 20, 63});
        if (!*printer_error_region)
            printf_text(STATUS_ROW, 1, "Not Enough Memory to Save Window.");
    }
    draw_error_window();
}
