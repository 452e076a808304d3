// The window that stands on the screen while the printer takes no data.
#pragma once

#include <string_view>

// The printer kit's message routine: an off-line report shows the window, any other takes it down.
void printer_error_handler(std::string_view prefix, std::string_view message, int flags);
