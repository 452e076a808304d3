// The console kit's one way to a printer. It lives here because the ports do.
#pragma once

// Straight to LPT1 as a job of its own, with no database, fonts or retries. False when the port did not take
// it.
[[gnu::format(printf, 1, 2)]] bool console_kit_printer_printf(const char* format, ...);
