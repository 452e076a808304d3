/*
 * Formats in two passes, one to measure and one to write, so the text needs no fixed limit.
 */
#include "platform/support/formatted.h"

#include <algorithm>
#include <cstdio>

std::string formatted(const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    return text; // NOLINT(performance-no-automatic-move)
}

std::string formatted_list(const char* format, std::va_list arguments)
{
    // Measuring uses up its argument list, hence the copy.
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);

    std::string text(std::max(length, 0), '\0');
    // The extra 1 is for the closing nul.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}
