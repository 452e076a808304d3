// The units of body weight.
#pragma once

#include <optional>
#include <string_view>

// The values are the keys that choose them.
enum class mass_unit : char { none = 0, grams = '1', kilograms = '2', pounds = '3' };

// The settings file numbers them from 1; any other number is no unit.
mass_unit unit_of_setting(int number);

// "gms.", "kgs." or "lbs."; empty for no unit.
std::string_view weight_unit_abbreviation(mass_unit unit);

// None between a unit and no unit.
std::optional<double> convert_weight(mass_unit from, mass_unit to, double value);
