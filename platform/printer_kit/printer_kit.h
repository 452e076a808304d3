// The printer kit: fonts, margins and text for the device that the printer database names.
// While it is not started it prints nothing. Lengths are in 1/65536 point, 72.27 points to the inch.
#pragma once

#include "platform/printer_kit/reports.h"

#include <string>
#include <string_view>

enum class kit_status {
    ready = 0,
    no_database = 1,
    device_not_found = 2,
    device_data_missing = 3,
    printer_not_found = 4,
    printer_data_missing = 5,
    printer_type_not_found = 6,
    printer_type_data_missing = 8,
};

// Opens the database that SL_PDB names, else \SLATE\SLATE.PDB. It has one device, number 1.
kit_status printer_kit_start(int device);
// Nothing of the job comes out before its end.
bool printer_kit_job_held_back();
// Sends the job off. The kit stays started, and what is printed next is a new job.
void printer_kit_end_job();
void printer_kit_finish();
// Finishes without sending what is pending.
void printer_kit_abort();

// As far as the last start could read them.
inline std::string printer_kit_maker_name;
inline std::string printer_kit_printer_name;
inline int printer_kit_port_number = 0;

enum class font_pitch { ten_per_inch = 0, seventeen_per_inch = 4 };
enum class font_weight { medium = 0, bold = 3 };
enum class font_typeface { line_printer = 0, courier = 8000 };

// Every font is upright, portrait, ten point and of code page 437.
struct font_request {
    font_pitch pitch = font_pitch::ten_per_inch;
    font_weight weight = font_weight::medium;
    font_typeface typeface = font_typeface::line_printer;
};

// Makes the font current. Slots count from 1; false for one that does not exist or holds no font.
void printer_kit_find_font(const font_request& font);
bool printer_kit_store_font(int slot);
bool printer_kit_use_font(int slot);
void printer_kit_set_underline(bool on);

// A job has the margins that are set when it begins.
void printer_kit_set_top_margin(long length);
void printer_kit_set_left_margin(long length);
inline long printer_kit_bottom_margin = 0;
inline long printer_kit_right_margin = 0;

// Backspace, tab, line feed, form feed and carriage return act; no other control code reaches the printer.
void printer_kit_print_char(char character);
void printer_kit_print_text(std::string_view text);
void printer_kit_new_line();
void printer_kit_new_page();
