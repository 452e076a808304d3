// How the printer kit tells of trouble, and how it is answered.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

constexpr int REPORT_RESUMED = 0;
constexpr int REPORT_WARNING = 0x20;
constexpr int REPORT_FATAL = 0x30;
constexpr int REPORT_OFF_LINE = 0x110; // repeated at every try

// Takes every report in place of standard error.
inline std::function<void(std::string_view prefix, std::string_view message, int flags)>
    printer_kit_message_hook;

// Waits that long for a key while the printer is off line: A or Ctrl-Z aborts, I ignores. Without the hook
// nobody could answer, so the kit aborts by itself after a few tries.
inline std::function<std::optional<int>(std::chrono::milliseconds)> printer_kit_key_hook;

// Called before the kit turns to a port, and again and again while that keeps it waiting.
inline std::function<void()> printer_kit_wait_hook;

// While armed, a fatal report leaves the printing that runs under the abort point. Otherwise it ends the
// program, with its flags as the exit code.
inline bool printer_kit_abort_armed = false;
// 0 when `printing` ran to its end, else the flags of the fatal report.
int printer_kit_set_abort_point(const std::function<void()>& printing);

// While trapped, a port that breaks fails the write instead of ending the program with a signal.
inline bool printer_kit_critical_error_active = false;
void printer_kit_trap_critical_errors();
void printer_kit_release_critical_errors();

// For the kit itself.

enum class retry_outcome { succeeded, ignored, aborted };

// `attempt` is given the time that it may wait for a slow port.
using port_attempt = std::function<bool(std::chrono::milliseconds patience)>;

bool try_port(const port_attempt& attempt, std::chrono::milliseconds patience);
retry_outcome retry_while_off_line(const port_attempt& attempt);
[[noreturn]] void report_abort();
