// A consultation with round figures: 100 kcal a unit, and $20 for a bag of 80 cups or a case of 24 cans.
#pragma once

#include "advisor/rules/consultation.h"

// Builds a consultation up to the point where feeding can be calculated; the caller fills in
// feeding itself or calls calculate_feeding. Any kind but canine, including both, yields the
// female cat MIA, while category_species keeps the kind as given. The 80 cups come from 20 lb x 16
// oz / 4 oz a cup.
inline consultation sample_consultation(code<2> line, species kind, code<5> formula, int pounds,
                                        purpose purpose_flag = purpose::first, form food_form = form::dry)
{
    const bool dog = kind == species::canine;
    consultation visit;
    visit.pet_name = dog ? "REX" : "MIA";
    visit.pet_species = dog ? species::canine : species::feline;
    visit.pet_sex = dog ? sex::male : sex::female;
    visit.calculation_weight = pounds;
    visit.line_code = line;
    visit.formula_code = formula;
    visit.category_species = kind;
    visit.purpose_flag = purpose_flag;
    visit.current_product = {.formula_code = formula,
                             .food_form = food_form,
                             .package_count = food_form == form::dry ? 20 : 24,
                             .kcal_per_unit = 100,
                             .ounces_per_unit = food_form == form::dry ? 4.0 : 8.0,
                             .retail_price = 20};
    return visit;
}
