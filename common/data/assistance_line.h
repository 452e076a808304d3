// One line of the four diet-selection files. They are text with fixed columns; each uses the columns it
// needs.
#pragma once

#include "common/data/food_codes.h"

constexpr const char* CONDITION_CATEGORY_FILE = "ZEVSAD1.KPL";
constexpr const char* CONDITION_FILE = "ZEVSAD2.KPL";
constexpr const char* FORMULA_TYPE_FILE = "ZEVSAD3.KPL";
constexpr const char* FORMULA_TYPE_DIET_FILE = "ZEVSAD4.KPL";

constexpr std::size_t LONGEST_ASSISTANCE_LINE = 79;
// A diet whose code begins so ends a condition's diets.
constexpr const char* NO_DIET = "end";

// The codes of the two entries that head the categories of conditions.
constexpr code<3> FORMULA_TYPES_CODE = "098";
constexpr code<3> ALL_ENTRIES_CODE = "099";

struct recommended_diet {
    code<5> diet_code; // a formula
    form diet_form = form{' '};
};

struct assistance_line {
    code<3> assistance_code;
    std::string assistance_name;
    code<3> parent_code;       // its category or formula type
    char species_letter = ' '; // 'C' dogs only, 'F' cats only, anything else both
    std::array<recommended_diet, 4> diets;
};

assistance_line decode_assistance_line(std::string_view text);
// Without a line end.
std::string encode_assistance_line(const assistance_line& line);
