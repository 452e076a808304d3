// What is behind LPT1, LPT2 and LPT3, as the variable of that name says:
//
//   unset         a PDF in printouts/
//   a directory   a PDF there
//   |command      a PDF on the standard input of the command
//   another path  the printer's own language, appended to that device or file
#pragma once

#include "platform/printer_kit/printer_language.h"

#include <chrono>
#include <memory>

// One job's way to the printer. After a call that failed, the same call takes up where it stopped.
class printer_port {
public:
    virtual ~printer_port() = default;

    virtual void add_page(const printed_page& page) = 0;
    // A PDF can only be sent whole, at the end.
    virtual bool holds_pages_back() const = 0;
    // These wait for a slow port as long as `patience`.
    virtual bool send_pages(std::chrono::milliseconds patience) = 0;
    virtual bool end_job(std::chrono::milliseconds patience) = 0;
    // Calls back what is under way, where that can be done.
    virtual void cancel() {}
};

// Null while the port would take no data.
std::unique_ptr<printer_port> open_printer_port(int number, const printer_language& language);
