/*
 * Formats a text, lays it out without margins or styles and sends the finished pages to port 1 as
 * one ESC/P job.
 */
#include "platform/printer_kit/direct_print.h"

#include "platform/printer_kit/port.h"
#include "platform/support/formatted.h"

bool console_kit_printer_printf(const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    page_layout layout{page_margins{}};
    for (const char character : text)
        layout.put(character, {});
    layout.end_job();
    // Text of nothing but blanks and line ends succeeds without the port being opened.
    if (!layout.has_ink())
        return true;

    const std::unique_ptr<printer_port> port = open_printer_port(1, *find_printer_language("ESC/P"));
    if (!port)
        return false;
    for (const printed_page& page : layout.take_finished_pages())
        port->add_page(page);
    return port->end_job(std::chrono::seconds{3});
}
