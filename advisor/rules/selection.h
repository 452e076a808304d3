// Which categories, products and texts belong to what has been chosen so far.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/product_text_record.h"

// Before each product step.
void reset_product_selection(consultation& visit);

// These give false when memory runs out.
[[nodiscard]] bool build_category_list(record_list<category_record>& list, const consultation& visit,
                                       const catalogue& foods);
[[nodiscard]] bool build_product_list(record_list<product_record>& list, const consultation& visit,
                                      const catalogue& foods);

// Makes the first category of the formula and species the current one, if there is any.
void find_category_record(consultation& visit, const catalogue& foods);

// A record whose price is that of the chosen product.
bool is_chosen_product(const consultation& visit, const product_record& product);
bool is_text_of_formula(const consultation& visit, const product_text_record& text);
