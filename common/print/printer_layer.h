// What reports print through: the printer kit with the suite's margins, four fonts and error window.
#pragma once

#include <string_view>

enum printer_font_slot { FONT_NORMAL = 1, FONT_BOLD, FONT_COMPRESSED, FONT_COMPRESSED_BOLD };

// The characters that fit a line of normal print.
constexpr int PRINTED_LINE_WIDTH = 80;

// False when nothing can be printed. `print_quality` is the letter of the practice settings.
bool printer_open(char print_quality);
// The same, and a failure is shown in the message box.
bool printer_open_or_report(char print_quality);
// Disarms the abort point, sends off what is pending and finishes the kit.
void printer_close();

void printer_define_fonts(char print_quality);
bool printer_select_font();
void printer_set_bold(bool on);
void printer_set_compressed(bool on);
void printer_set_underline(bool on);

// Keeps one of those three switches on until the end of the scope.
template <void (*Switch)(bool)>
class printer_switch_scope {
public:
    printer_switch_scope() { Switch(true); }
    printer_switch_scope(const printer_switch_scope&) = delete;
    printer_switch_scope& operator=(const printer_switch_scope&) = delete;
    ~printer_switch_scope() { Switch(false); }
};

using bold_print = printer_switch_scope<printer_set_bold>;
using compressed_print = printer_switch_scope<printer_set_compressed>;
using underlined_print = printer_switch_scope<printer_set_underline>;

void printer_print(std::string_view text);
void printer_print_centered(int width, std::string_view text);
// Without memory for the formatted text, these leave it out and printing goes on.
[[gnu::format(printf, 1, 2)]] void printer_printf(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void printer_printf_centered(int width, const char* format, ...);

void printer_repeat_char(int count, char character);
void printer_newline();
void printer_newlines(int count);
void printer_form_feed();
