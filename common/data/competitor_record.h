// A competing food. Its costs are stored, not computed.
#pragma once

#include "common/data/record_file.h"

#include <cstdint>

// The values are the letters in the file.
enum class pet : char { cat = 'C', dog = 'D' };

struct competitor_record {
    static constexpr const char* FILE_NAME = "ZEVDCOMP.KPL";
    static constexpr std::size_t SIZE = 78;

    pet pet_letter = pet::cat;
    form food_form = form::dry;
    std::string competitor_name;
    double package_size = 0; // pounds of dry food, ounces of canned
    double package_price = 0;
    double daily_amount = 0; // cups or cans for a 10 lb. cat or a 20 lb. dog
    double daily_cost = 0;
    std::int16_t yearly_cost = 0;
    char include_flag = 'Y'; // any other letter keeps it out of the comparison

    void fields(const auto& at)
    {
        at(0, pet_letter);
        at(1, food_form);
        at(2, competitor_name, 32);
        at(34, package_size);
        at(42, package_price);
        at(50, daily_amount);
        at(66, daily_cost);
        at(74, yearly_cost);
        at(76, include_flag);
    }
};
