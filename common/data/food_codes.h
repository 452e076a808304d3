// The food lines, species, forms and formulas that the programs tell apart.
#pragma once

#include "common/data/code.h"

constexpr code<2> CURALIS_LINE = "CU"; // therapeutic
constexpr code<2> LUMENA_LINE = "LU";  // everyday
constexpr code<2> AMBREL_LINE = "AM";  // preventive

enum class species { unknown, canine, feline, both };

// The values are the letters in the files, and a damaged file may hold any other.
enum class form : char { canned = 'C', dry = 'D', both = 'B' };

constexpr code<3> species_code_of(species kind)
{
    constexpr const char* CODES[]{"", "CAN", "FEL", "BCF"};
    return CODES[static_cast<int>(kind)];
}

constexpr species species_of(code<3> stored)
{
    for (const species kind : {species::canine, species::feline, species::both})
        if (stored == species_code_of(kind))
            return kind;
    return species::unknown;
}

// A record for both species serves either; where both are wanted, only such a record does.
constexpr bool serves(species of_record, species wanted)
{
    return of_record == wanted || of_record == species::both;
}

constexpr bool is_liquid_formula(code<5> formula)
{
    return formula.starts_with("p/1");
}

constexpr bool is_growth_formula(code<5> formula)
{
    return formula == "CG" || formula == "FG";
}

// The preventive line's own formulas for puppies and kittens.
constexpr bool is_young_formula(code<5> formula)
{
    return formula == "CPUP" || formula == "FKIT";
}

constexpr bool comes_in_pails(code<5> formula)
{
    return formula.starts_with("KMK");
}
