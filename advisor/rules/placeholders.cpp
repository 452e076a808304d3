/*
 * Replaces one placeholder with its words for a consultation. Four tables cover what depends on
 * species, sex, line and formula; the rest is taken from the visit or the practice by direct
 * comparison. An empty result tells the caller to keep the word as it stands, so plain words can
 * be passed in as well.
 */
#include "advisor/rules/placeholders.h"

#include "advisor/rules/amount_text.h"

namespace {

// The first word is for a dog or a male, the second for a cat or a female.
struct word_pair {
    std::string_view placeholder;
    const char* first;
    const char* second;
};

constexpr word_pair BY_SPECIES[]{
    {"<<CANFEL>>", "Canine", "Feline"}, {"<<DOGSCATS>>", "dogs", "cats"},
    {"<<CATDOG>>", "dog's", "cat's"},   {"<<PUPKIT>>", "Puppy", "Kitten"},
    {"<<KITPUP>>", "puppy", "kitten"},  {"<<PUPPIESKITTENS>>", "puppies,", "kittens,"},
};

// Placeholders are compared with regard to case, which is how the capitalized pair is told from
// the small one.
constexpr word_pair BY_SEX[]{
    {"<<HISHER>>", "his", "her"},
    {"<<HisHer>>", "His", "Her"},
    {"<<HESHE>>", "he", "she"},
    {"<<HIMHER>>", "him", "her"},
};

// The first row that fits counts. One without a code fits every consultation.
struct coded_word {
    std::string_view placeholder;
    std::string_view code_text;
    const char* expansion;
};

// A row without a code must come after the coded rows of the same placeholder, or it would hide
// them. A placeholder that has no such row expands to nothing for other codes.
constexpr coded_word BY_LINE[]{
    {"<<LUMAMB>>", "AM", "Ambrel"},  {"<<LUMAMB>>", "", "Lumena"},   {"<<LUMCUR>>", "AM", "Curalis Ambrel"},
    {"<<LUMCUR>>", "CU", "Curalis"}, {"<<LUMCUR>>", "LU", "Lumena"},
};

constexpr coded_word BY_FORMULA[]{
    {"<<GROAMB>>", "FG", "Feline Growth"},
    {"<<GROAMB>>", "CG", "Canine Growth"},
    {"<<GROAMB>>", "CPUP", "Puppy"},
    {"<<GROAMB>>", "", "Kitten"},
    {"<<MAINTAMB>>", "FM", "Feline Maintenance"},
    {"<<MAINTAMB>>", "FG", "Feline Maintenance"},
    {"<<MAINTAMB>>", "CM", "Canine Maintenance"},
    {"<<MAINTAMB>>", "CG", "Canine Maintenance"},
    {"<<MAINTAMB>>", "CADU", "Canine Adult"},
    {"<<MAINTAMB>>", "CPUP", "Canine Adult"},
    {"<<MAINTAMB>>", "", "Feline Adult"},
    {"<<SENAMB>>", "CS", "Canine Senior"},
    {"<<SENAMB>>", "CGER", "Canine Geriatric"},
};

const char* look_up(std::span<const word_pair> table, std::string_view word, bool first)
{
    for (const word_pair& row : table)
        if (row.placeholder == word)
            return first ? row.first : row.second;
    return nullptr;
}

// The tables hold codes without padding, so the caller must pass the formula code trimmed.
const char* look_up(std::span<const coded_word> table, std::string_view word, std::string_view code_text)
{
    for (const coded_word& row : table)
        if (row.placeholder == word && (row.code_text.empty() || row.code_text == code_text))
            return row.expansion;
    return nullptr;
}

// In the Curalis line the first three characters of the formula, such as "p/3", stand for the
// category. Elsewhere it is the category's name, cut to 30 characters.
std::string category_description(const consultation& visit)
{
    if (visit.line_code == CURALIS_LINE)
        return visit.formula_code.first<3>().text();
    return code<30>{visit.current_category.category_name}.trimmed();
}

} // namespace

std::string expand_placeholder(std::string_view word, const consultation& visit,
                               const practice_settings& practice)
{
    // All four tables are searched before the loop begins. No placeholder is in two of them, so
    // their order does not matter.
    for (const char* fixed :
         {look_up(BY_SPECIES, word, visit.is_dog()), look_up(BY_SEX, word, visit.pet_sex == sex::male),
          look_up(BY_LINE, word, visit.line_code.view()),
          look_up(BY_FORMULA, word, visit.formula_code.trimmed())})
        if (fixed)
            return fixed;

    if (word == "<<PET>>")
        return visit.pet_name;
    if (word == "<<PET'S>>")
        return visit.pet_name + "'s";
    if (word == "<<CLINIC>>")
        return has_printable_name(practice) ? practice.practice_name : "this practice";
    if (word == "<<CATDESC>>")
        return category_description(visit);
    if (word == "<<FEEDING>>")
        return format_amount_text(visit, amount_form::short_form);
    if (word == "<<CATEGORY>>")
        return visit.formula_code.trimmed();
    // At most two characters of the months are kept.
    if (word == "<<MONTHS>>")
        return code<2>{visit.growth_months}.trimmed();
    return {};
}
