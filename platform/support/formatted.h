// printf-style formatting into a string, with formats that the compiler checks.
#pragma once

#include <cstdarg>
#include <string>

[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatted_list(const char* format, std::va_list arguments);

// Declares the string `text` in a variadic function whose last named parameter is `format`.
// A macro, because only that function itself can reach its arguments.
#define FORMAT_ARGUMENTS_INTO(text, format)                                                                  \
    std::va_list arguments;                                                                                  \
    va_start(arguments, format);                                                                             \
    const std::string text = formatted_list(format, arguments);                                              \
    va_end(arguments)
