// What is compared with what.
#pragma once

#include "common/data/competitor_record.h"
#include "common/data/product_record.h"

struct comparison {
    pet chosen_pet = pet::cat;
    form chosen_form = form::canned; // canned or dry
    product_record product;
    record_list<competitor_record> competitor_table;

    bool for_cat() const { return chosen_pet == pet::cat; }
    bool is_canned() const { return chosen_form == form::canned; }
    const char* reference_pet() const { return for_cat() ? "10 lb. Cat" : "20 lb. Dog"; }
};

// The products that can be offered for the chosen pet and form, in file order.
load_status load_comparable_products(const comparison& compared, record_list<product_record>& products);

// The first eleven competitors of the chosen pet and form. False when the file cannot be read.
bool load_competitor_products(comparison& compared);

// Follows one replacement, and takes the pet and the form from the product.
std::optional<comparison> find_product_by_code(code<5> product_code);
