// The assistance's two pick lists: a group, and then one of its entries.
#pragma once

#include "common/data/assistance_line.h"

#include <optional>

// Categories and their conditions, or formula types and their diets.
enum class assistance_road { conditions, formula_types };

struct assistance_choice {
    bool wants_formula_types = false;     // the first entry of the categories was taken
    std::optional<assistance_line> entry; // of the second list; none for Esc
};

assistance_choice select_assistance_group(assistance_road road, species pet_kind);
