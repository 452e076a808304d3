// The diet-selection assistance's lists and look-ups. The files are read afresh each time, and one that
// cannot be opened reads as empty.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/assistance_line.h"

using assistance_list = record_list<assistance_line>;

bool check_assistance_files();

// The categories of conditions, or the formula types.
assistance_list load_assistance_groups(std::string_view file);
// A group's entries for that species; for ALL_ENTRIES_CODE those of every group, sorted by name.
assistance_list load_assistance_items(std::string_view file, code<3> group, species pet_kind);

// Where several lines have the code, the first condition counts, but the last diet.
std::optional<assistance_line> find_condition(code<3> condition, species pet_kind);
std::optional<recommended_diet> find_formula_type_diet(code<3> entry, species pet_kind);

struct described_diet {
    recommended_diet diet;
    code<2> line_code;
    std::string description;
};

// A condition's diets, up to the first that is empty or has no category for that species.
std::vector<described_diet> describe_diets(const assistance_line& condition, species pet_kind,
                                           const catalogue& foods);

// The line of the first product of that formula.
std::optional<code<2>> find_diet_line_code(code<5> diet, const catalogue& foods);

// Sets the line, formula, species, form and category under which the diet's products are listed.
void take_diet(consultation& visit, const recommended_diet& diet, code<2> line_code, const catalogue& foods);
