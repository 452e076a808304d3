// The practice's name, address and preferences, and the file that keeps them.
#pragma once

#include <string>

constexpr char COLOR_DISPLAY = 'C';
constexpr char MONOCHROME_DISPLAY = 'M';
constexpr char NEAR_LETTER_QUALITY = 'N';
constexpr char DRAFT_QUALITY = 'D';

// The three preferences are kept as stored, so that a value this version does not know is written back.
struct practice_settings {
    std::string practice_name;
    std::string address_line_1;
    std::string address_line_2;
    std::string city_state;
    std::string zip_code;
    std::string zip_extension;
    std::string phone_area;
    std::string phone_number;
    std::string phone2_area;
    std::string phone2_number;
    int weight_unit = 0; // see unit_of_setting
    char display_letter = 0;
    char print_quality = 0;

    bool operator==(const practice_settings&) const = default;
};

bool practice_settings_file_exists();

// True when the file gave a practice name. What the file lacks reads as empty.
bool read_practice_settings(practice_settings& settings);

// Also puts the name into the screen header. A failure is shown, and leaves the old file whole.
void write_practice_settings(practice_settings& settings);

// How a program of daily use begins: reads the settings, names the header and chooses the display.
practice_settings start_with_practice_settings();

// A name that begins with a blank counts as none on the printed pages.
bool has_printable_name(const practice_settings& settings);
