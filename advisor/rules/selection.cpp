/*
 * Narrows the catalogue to what fits the consultation, and tells whether a record belongs to the
 * current choice. The categories are listed by the pet's species; after that the species of the
 * category decides, together with line and formula. The lists are copies, so changing them leaves
 * the catalogue alone.
 */
#include "advisor/rules/selection.h"

#include <iterator>

namespace {

template <typename Record>
bool is_of_line_and_species(const consultation& visit, const Record& record)
{
    return record.line_code == visit.line_code && serves(record.species_code, visit.category_species);
}

// Appends to the list without clearing it, so the caller must pass an empty one to get only the
// matches. False means that memory ran out.
template <typename Record, typename Wanted>
bool copy_records(record_list<Record>& list, const record_list<Record>& all, Wanted wanted)
{
    return try_allocate([&] { std::ranges::copy_if(all, std::back_inserter(list), wanted); });
}

} // namespace

// The line, the category and its species stay as they are.
void reset_product_selection(consultation& visit)
{
    visit.formula_code = {};
    visit.current_product = {};
    visit.growth_months.clear();
    visit.purpose_flag = purpose::first;
    visit.recommended_form = form::both;
}

bool build_category_list(record_list<category_record>& list, const consultation& visit,
                         const catalogue& foods)
{
    return copy_records(list, foods.category_list, [&](const category_record& category) {
        return category.line_code == visit.line_code && serves(category.species_code, visit.pet_species);
    });
}

bool build_product_list(record_list<product_record>& list, const consultation& visit, const catalogue& foods)
{
    // The recommended form limits the list only when the assistance led here and settled on one
    // form.
    const bool any_form = !visit.from_assistance || visit.recommended_form == form::both;
    return copy_records(list, foods.product_list, [&](const product_record& product) {
        return is_of_line_and_species(visit, product) && product.formula_code == visit.formula_code &&
               (any_form || product.food_form == visit.recommended_form);
    });
}

void find_category_record(consultation& visit, const catalogue& foods)
{
    const category_record* found = list_find(foods.category_list, [&](const category_record& category) {
        return category.formula_code == visit.formula_code &&
               serves(category.species_code, visit.category_species);
    });
    // Without a match the category found earlier stays in place.
    if (found)
        visit.current_category = *found;
}

// Only the first three characters of the formula are compared, so codes that differ after them
// count as the same; the product code must match in full.
bool is_chosen_product(const consultation& visit, const product_record& product)
{
    return is_of_line_and_species(visit, product) &&
           product.formula_code.first<3>() == visit.formula_code.first<3>() &&
           product.product_code == visit.current_product.product_code;
}

bool is_text_of_formula(const consultation& visit, const product_text_record& text)
{
    return is_of_line_and_species(visit, text) && text.text_formula_code == visit.formula_code.trimmed() &&
           length_of(text.text_formula_code) <= product_text_record::LONGEST_FORMULA;
}
