// The practice's name, address and preferences, and the file that keeps them.
#pragma once

#include <optional>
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

// What the file lacks reads as empty, and so does a missing file. None when it is there but cannot be read.
std::optional<practice_settings> stored_practice_settings();
// The same for those who only look: all is empty when it cannot be read. True when it gave a practice name.
bool read_practice_settings(practice_settings& settings);

// False, with the old file whole, on any failure.
[[nodiscard]] bool store_practice_settings(const practice_settings& settings);

// A name that begins with a blank counts as none on the printed pages.
bool has_printable_name(const practice_settings& settings);
