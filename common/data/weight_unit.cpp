/*
 * Converts body weights through a factor table whose rows and columns, like the abbreviations,
 * follow the order of the unit keys '1' to '3'.
 */
#include "common/data/weight_unit.h"

namespace {

constexpr std::string_view ABBREVIATIONS[]{"gms.", "kgs.", "lbs."};

// From the row's unit to the column's.
constexpr double FACTORS[3][3]{
    {1, 0.001, 0.0022046},
    {1000, 1, 2.2046},
    {453.5924, 0.4535924, 1},
};

int index_of(mass_unit unit)
{
    // Kilograms, '2', gives 1. No unit would give a negative index, so both callers rule it out
    // first.
    return static_cast<char>(unit) - '1';
}

} // namespace

mass_unit unit_of_setting(int number)
{
    return number >= 1 && number <= 3 ? static_cast<mass_unit>('0' + number) : mass_unit::none;
}

std::string_view weight_unit_abbreviation(mass_unit unit)
{
    return unit == mass_unit::none ? "" : ABBREVIATIONS[index_of(unit)];
}

std::optional<double> convert_weight(mass_unit from, mass_unit to, double value)
{
    if (from == to)
        return value;
    if (from == mass_unit::none || to == mass_unit::none)
        return std::nullopt;
    return value * FACTORS[index_of(from)][index_of(to)];
}
