// One product of the catalogue, with the practice's retail price.
#pragma once

#include "common/data/record_file.h"

#include <cstdint>

struct product_record {
    static constexpr const char* FILE_NAME = "ZEVDPROD.KPL";
    static constexpr std::size_t SIZE = 96;
    static constexpr int PRICE_OFFSET = 72;

    code<2> line_code;
    species species_code = species::unknown;
    code<5> formula_code;
    code<5> product_code;
    std::string product_name;
    form food_form = form::dry;
    std::int32_t package_count = 0; // cans in a case; or a bag's pounds, or minus its ounces
    double kcal_per_unit = 0;       // a unit is a cup or a can
    double ounces_per_unit = 0;
    double retail_price = 0;           // of a bag, pail or case
    double reference_daily_amount = 0; // units a day for a 10 lb. cat or a 20 lb. dog
    code<5> replacement_code;          // of the product that has taken this one's place

    void fields(const auto& at)
    {
        at(0, line_code);
        at(2, species_code);
        at(5, formula_code);
        at(10, product_code);
        at(20, product_name, 31);
        at(51, food_form);
        at(52, package_count);
        at(56, kcal_per_unit);
        at(64, ounces_per_unit);
        at(PRICE_OFFSET, retail_price);
        at(80, reference_daily_amount);
        at(88, replacement_code);
    }
};

bool is_replaced(const product_record& product);

// How long a bag, pail or case lasts at `daily_amount` cups (dry) or cans a day; 0 when that cannot be told.
double package_days(const product_record& product, form food_form, double daily_amount);

// Changes one record's price in the bytes of the product file, and no other byte.
void store_retail_price(std::string& file_bytes, std::size_t index, double price);
