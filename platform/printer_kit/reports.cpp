/*
 * Sends trouble messages to a hook or to standard error, and repeats port attempts until one
 * succeeds or the answer is to ignore or abort. The retry loop runs each attempt through try_port,
 * which calls the wait hook first. An abort is either thrown to the abort point or ends the
 * process, as the armed flag decides.
 */
#include "platform/printer_kit/reports.h"

#include "platform/support/ignored_signal.h"
#include "platform/support/text.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto FIRST_PATIENCE = 3000ms;
constexpr auto RETRY_INTERVAL = 500ms;
// Short, because keys are not read meanwhile.
constexpr auto RETRY_PATIENCE = 200ms;
constexpr int UNATTENDED_TRIES = 4;
constexpr int CTRL_Z = 26;

struct fatal_report {
    int flags;
};

void report(const char* message, int flags)
{
    if (printer_kit_message_hook)
        printer_kit_message_hook("Printer", message, flags);
    else
        std::fprintf(stderr, "Printer: %s\n", message);
}

// Without a key hook the fourth call answers A, so at most three retries follow the first attempt.
// With the hook, no key counts as 0, which means another try, without limit.
int await_answer(int tries)
{
    if (printer_kit_key_hook)
        return to_upper(printer_kit_key_hook(RETRY_INTERVAL).value_or(0));
    std::this_thread::sleep_for(RETRY_INTERVAL);
    return tries < UNATTENDED_TRIES ? 0 : 'A';
}

} // namespace

// Does not arm the abort: that flag is set separately. Exceptions other than the fatal report pass
// through.
int printer_kit_set_abort_point(const std::function<void()>& printing)
{
    try {
        printing();
        return 0;
    } catch (const fatal_report& fatal) {
        return fatal.flags;
    }
}

void printer_kit_trap_critical_errors()
{
    printer_kit_critical_error_active = true;
}

void printer_kit_release_critical_errors()
{
    printer_kit_critical_error_active = false;
}

bool try_port(const port_attempt& attempt, std::chrono::milliseconds patience)
{
    if (printer_kit_wait_hook)
        printer_kit_wait_hook();
    if (!printer_kit_critical_error_active)
        return attempt(patience);
    // While ignored, these signals leave the write to fail with an error, so both guards must last
    // until the attempt returns.
    const ignored_signal reader_gone{SIGPIPE};
    const ignored_signal file_too_large{SIGXFSZ};
    return attempt(patience);
}

retry_outcome retry_while_off_line(const port_attempt& attempt)
{
    if (try_port(attempt, FIRST_PATIENCE))
        return retry_outcome::succeeded;
    for (int tries = 1;; ++tries) {
        report("busy, off line or out of paper", REPORT_OFF_LINE);
        const int answer = await_answer(tries);
        if (answer == 'A' || answer == CTRL_Z)
            return retry_outcome::aborted;
        if (answer == 'I') {
            report("error ignored", REPORT_WARNING);
            return retry_outcome::ignored;
        }
        if (try_port(attempt, RETRY_PATIENCE)) {
            report("printing again", REPORT_RESUMED);
            return retry_outcome::succeeded;
        }
    }
}

void report_abort()
{
    report("printing aborted", REPORT_FATAL);
    if (printer_kit_abort_armed)
        throw fatal_report{REPORT_FATAL};
    std::exit(REPORT_FATAL);
}
