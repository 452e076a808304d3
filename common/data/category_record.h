// One formula of a food line.
#pragma once

#include "common/data/record_file.h"

struct category_record {
    static constexpr const char* FILE_NAME = "ZEVDCAT.KPL";
    static constexpr std::size_t SIZE = 90;

    code<2> line_code;
    species species_code = species::unknown;
    code<5> formula_code;
    std::string category_name;
    // "<1> is about the same as feeding <2> (<3>)", the profile's rule for mixing canned and dry food.
    std::string equivalence_text_1;
    std::string equivalence_text_2;
    std::string equivalence_text_3;

    void fields(const auto& at)
    {
        at(0, line_code);
        at(2, species_code);
        at(5, formula_code);
        at(10, category_name, 32);
        at(42, equivalence_text_1, 16);
        at(58, equivalence_text_2, 16);
        at(74, equivalence_text_3, 16);
    }
};
