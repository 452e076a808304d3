// Everything that the advisor knows of the client, the pet and the food being advised.
#pragma once

#include "advisor/rules/feeding_result.h"
#include "common/data/category_record.h"
#include "common/data/product_record.h"
#include "common/data/weight_unit.h"

constexpr int CLIENT_NAME_WIDTH = 32;

// Stands for an empty client name on the command lines of this program and of comparative costs.
constexpr const char* NO_CLIENT_NAME = "SPACE";

// The line code while the diet-selection assistance is to find the line.
constexpr code<2> ASSISTANCE_LINE = "RD";

enum class sex { male, female };

// For the formulas that have two. The second is weight loss (p/3), obesity prevention (p/4), or a pregnant
// or nursing mother (the growth formulas).
enum class purpose { first, second };

// A purpose of the liquid formula, with its multiples of the resting energy need.
struct purpose_factor {
    const char* purpose_label = "";
    bool has_range = false;
    double factor_low = 0;
    double factor_high = 0;
};

constexpr purpose_factor LIQUID_PURPOSES[]{
    {"Cage Rest, Minor Stress", false, 1.1, 1.1},
    {"Surgery, Sepsis, Cancer, Trauma, Fever", true, 1.2, 1.5},
    {"Severe Burn Or Head Trauma", true, 1.7, 2.0},
};

struct consultation {
    std::string client_name;
    bool started_with_arguments = false; // the name came on the command line and is not asked for

    std::string pet_name;
    species pet_species = species::canine;
    sex pet_sex = sex::male;
    double current_weight = 0; // in the entered unit
    mass_unit entered_weight_unit = mass_unit::none;
    int whole_pounds = 0;       // the same; 0 from 1000 pounds up
    int calculation_weight = 0; // present or ideal, in whole pounds

    bool assistance_available = false;
    bool from_assistance = false;
    form recommended_form = form::both;

    code<2> line_code;
    code<5> formula_code;
    species category_species = species::unknown;
    category_record current_category;
    product_record current_product;
    purpose purpose_flag = purpose::first;
    purpose_factor liquid_purpose;
    std::string growth_months;

    feeding_result feeding;

    std::array<std::string, 3> special_advice;
    bool comparative_requested = false;
    int comparative_copies = 0;

    bool for_second_purpose() const { return purpose_flag == purpose::second; }
    bool for_nursing_mother() const { return is_growth_formula(formula_code) && for_second_purpose(); }
    bool for_growing_pet() const { return is_growth_formula(formula_code) && !for_second_purpose(); }
    // A pet that is still growing is fed for the weight it has, any other for the weight it should have.
    bool uses_present_weight() const { return for_growing_pet() || is_young_formula(formula_code); }
    bool is_dog() const { return pet_species == species::canine; }
};

struct catalogue {
    record_list<category_record> category_list;
    record_list<product_record> product_list;
};
