// What must hold between the rows of a catalogue: codes that differ, and references that exist.
#pragma once

#include "common/data/assistance_line.h"
#include "common/data/category_record.h"
#include "common/data/product_record.h"
#include "common/data/product_text_record.h"

template <typename Record>
struct placed : Record {
    std::string place; // "file:line"
};

template <typename Record>
using table = std::vector<placed<Record>>;

struct linked_tables {
    table<product_record> products;
    table<category_record> categories;
    table<product_text_record> texts;
    table<assistance_line> condition_categories;
    table<assistance_line> conditions;
    table<assistance_line> formula_types;
    table<assistance_line> formula_type_diets;
};

// "file:line: reason" for each fault.
std::vector<std::string> cross_check(const linked_tables& tables);
