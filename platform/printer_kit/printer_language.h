// Pages as the bytes that a printer understands.
#pragma once

#include "platform/printer_kit/page_layout.h"

#include <string_view>

struct printer_switch {
    std::string_view off, on;
};

struct printer_language {
    std::string_view name; // as the printer database has it
    std::string_view reset;
    printer_switch letter_quality, bold, compressed, underline;
};

// Null for a name that is none of "ESC/P", "Proprinter" and "PCL".
const printer_language* find_printer_language(std::string_view name);

// A page starts from a reset, leaves every switch off and ends with a form feed, so it can be sent alone.
// A printer's first column stands about where the left margin is, so that margin is not sent.
std::string page_bytes(const printed_page& page, const printer_language& language);
