/*
 * Wraps the printer kit for reports: opening starts the kit, loads four fonts, sets the margins
 * and hooks in the error window, and the print calls then pass text through. Two flags, bold and
 * compressed, are kept here; their switches change one and pick the font anew from both. Printing
 * belongs between a successful open and a close.
 */
#include "common/print/printer_layer.h"

#include "common/data/practice_settings.h"
#include "common/print/printer_error_window.h"
#include "common/screen/message_box.h"
#include "platform/console_kit/console_kit.h"
#include "platform/printer_kit/printer_kit.h"
#include "platform/support/formatted.h"
#include "platform/support/memory.h"
#include "platform/support/text.h"

namespace {

// Both margins count about 4,736,000 units to the inch; three tenths of that are 1,420,800.
constexpr long TOP_MARGIN = 3157524;  // two thirds of an inch
constexpr long SIDE_MARGIN = 1420800; // three tenths

bool printer_bold = false;
bool printer_compressed = false;

[[gnu::format(printf, 1, 0)]] std::string formatted_or_empty(const char* format, std::va_list arguments)
{
    std::string text;
    return try_allocate([&] { text = formatted_list(format, arguments); }) ? std::move(text) : std::string{};
}

} // namespace

bool printer_open(char print_quality)
{
    if (printer_kit_start(1) != kit_status::ready)
        return false;
    printer_define_fonts(print_quality);
    printer_kit_set_top_margin(TOP_MARGIN);
    printer_kit_bottom_margin = 1;
    printer_kit_set_left_margin(SIDE_MARGIN);
    printer_kit_right_margin = SIDE_MARGIN;
    printer_kit_trap_critical_errors();
    printer_kit_message_hook = printer_error_handler;
    printer_kit_key_hook = console_kit_get_key_within;
    printer_kit_wait_hook = console_kit_keep_up;
    return true;
}

bool printer_open_or_report(char print_quality)
{
    if (printer_open(print_quality))
        return true;
    message_box("PRINTER DATABASE NOT FOUND");
    return false;
}

void printer_close()
{
    printer_kit_abort_armed = false;
    printer_kit_finish();
    // Released last, so that the trap still stands while the kit sends off what is pending.
    printer_kit_release_critical_errors();
}

void printer_define_fonts(char print_quality)
{
    const font_typeface typeface =
        print_quality == NEAR_LETTER_QUALITY ? font_typeface::courier : font_typeface::line_printer;
    int slot = FONT_NORMAL;
    // The nesting has to follow the order of `printer_font_slot`: ten per inch fills slots 1
    // (medium) and 2 (bold), seventeen per inch slots 3 and 4.
    for (const font_pitch pitch : {font_pitch::ten_per_inch, font_pitch::seventeen_per_inch}) {
        for (const font_weight weight : {font_weight::medium, font_weight::bold}) {
            printer_kit_find_font({pitch, weight, typeface});
            printer_kit_store_font(slot++);
        }
    }
    // The flags go off before the selection, so a new set of fonts starts in `FONT_NORMAL`.
    printer_bold = printer_compressed = false;
    printer_select_font();
}

bool printer_select_font()
{
    // The flags combine: both on use slot 4, and turning bold off then leaves slot 3, not 1.
    if (printer_compressed)
        return printer_kit_use_font(printer_bold ? FONT_COMPRESSED_BOLD : FONT_COMPRESSED);
    return printer_kit_use_font(printer_bold ? FONT_BOLD : FONT_NORMAL);
}

void printer_set_bold(bool on)
{
    printer_bold = on;
    printer_select_font();
}

void printer_set_compressed(bool on)
{
    printer_compressed = on;
    printer_select_font();
}

void printer_set_underline(bool on)
{
    printer_kit_set_underline(on);
}

void printer_print(std::string_view text)
{
    printer_kit_print_text(text);
}

void printer_print_centered(int width, std::string_view text)
{
    // Each half is rounded down: 11 characters in a width of 80 get 40 - 5 = 35 blanks.
    printer_repeat_char(width / 2 - length_of(text) / 2, ' ');
    printer_print(text);
}

void printer_printf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted_or_empty(format, arguments);
    va_end(arguments);
    printer_print(text);
}

void printer_printf_centered(int width, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted_or_empty(format, arguments);
    va_end(arguments);
    // Empty text, as after a failed allocation, would otherwise print half a line of blanks.
    if (!text.empty())
        printer_print_centered(width, text);
}

// A count of zero or less prints nothing, on which `printer_print_centered` relies when the text
// is wider than the line.
void printer_repeat_char(int count, char character)
{
    for (int i = 0; i < count; ++i)
        printer_kit_print_char(character);
}

void printer_newline()
{
    printer_kit_new_line();
}

void printer_newlines(int count)
{
    for (int i = 0; i < count; ++i)
        printer_newline();
}

void printer_form_feed()
{
    printer_kit_new_page();
}
