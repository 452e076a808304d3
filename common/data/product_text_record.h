// One line of a formula's product information.
#pragma once

#include "common/data/record_file.h"

struct product_text_record {
    static constexpr const char* FILE_NAME = "ZEVDTEXT.KPL";
    static constexpr std::size_t SIZE = 80;
    static constexpr int LONGEST_FORMULA = 4; // its field must hold a NUL as well

    code<2> line_code;
    species species_code = species::unknown;
    std::string text_formula_code; // without trailing blanks
    std::string text_line;

    void fields(const auto& at)
    {
        at(0, line_code);
        at(2, species_code);
        at(5, text_formula_code, LONGEST_FORMULA + 1);
        at(10, text_line, 70);
    }
};
