/*
 * Reads the assistance's text files and turns an entry chosen there into a diet that the
 * consultation can use. The loading functions share append_lines, which decodes each line of a
 * file and keeps those that the caller's test accepts. A condition leads through describe_diets to
 * the diets that can be offered, and take_diet then writes the chosen one into the visit. Species
 * is checked along the way, so the same code can give different results for a dog and a cat.
 */
#include "advisor/rules/assistance.h"

#include "advisor/rules/selection.h"

namespace {

// An entry for which there is no memory is left out.
template <typename Wanted>
void append_lines(assistance_list& list, std::string_view file, Wanted wanted)
{
    // A file that cannot be opened counts as one without lines, so callers get an empty list and
    // no error.
    for (const std::string& text :
         read_text_lines(file, LONGEST_ASSISTANCE_LINE).value_or(std::vector<std::string>{}))
        if (const assistance_line line = decode_assistance_line(text); wanted(line))
            static_cast<void>(list_append(list, line));
}

bool concerns(const assistance_line& line, species pet_kind)
{
    // Only the other species' letter rules a line out. A line with neither C nor F is therefore
    // kept for dogs and cats alike.
    return line.species_letter != (pet_kind == species::canine ? 'F' : 'C');
}

assistance_list lines_with_code(std::string_view file, code<3> wanted, species pet_kind)
{
    assistance_list list;
    append_lines(list, file, [&](const assistance_line& line) {
        return line.assistance_code == wanted && concerns(line, pet_kind);
    });
    return list;
}

std::optional<described_diet> describe_diet(const recommended_diet& diet, species pet_kind,
                                            const catalogue& foods)
{
    const species other_kind = pet_kind == species::canine ? species::feline : species::canine;
    // The first three characters are enough for a match, so variants of a formula share a
    // category. A category is passed over only if it belongs to the other species; one for both is
    // accepted.
    const category_record* category = list_find(foods.category_list, [&](const category_record& candidate) {
        return candidate.species_code != other_kind &&
               candidate.formula_code.first<3>() == diet.diet_code.first<3>();
    });
    if (!category || diet.diet_code.starts_with(NO_DIET))
        return std::nullopt;
    const char* form_note = diet.diet_form == form::canned ? " (Can)"
                            : diet.diet_form == form::dry  ? " (Dry)"
                                                           : "";
    return described_diet{diet, category->line_code, category->category_name + form_note};
}

} // namespace

bool check_assistance_files()
{
    const auto files = {CONDITION_CATEGORY_FILE, CONDITION_FILE, FORMULA_TYPE_FILE, FORMULA_TYPE_DIET_FILE};
    return std::ranges::all_of(files, file_exists);
}

assistance_list load_assistance_groups(std::string_view file)
{
    assistance_list list;
    // These two choices are not read from the file. They come first, and are there even if the
    // file gives no lines.
    if (file == CONDITION_CATEGORY_FILE)
        list = {{FORMULA_TYPES_CODE, "Formula Types"}, {ALL_ENTRIES_CODE, "Alphabetical Listing"}};
    append_lines(list, file, EVERY_RECORD);
    return list;
}

assistance_list load_assistance_items(std::string_view file, code<3> group, species pet_kind)
{
    assistance_list list;
    append_lines(list, file, [&](const assistance_line& line) {
        // The species test applies to the full listing too; ALL_ENTRIES_CODE lifts only the test
        // for the group.
        return concerns(line, pet_kind) && (group == ALL_ENTRIES_CODE || line.parent_code == group);
    });
    // A single group keeps the order of its file.
    if (group == ALL_ENTRIES_CODE)
        list_sort(list, [](const auto& a, const auto& b) { return a.assistance_name < b.assistance_name; });
    return list;
}

std::optional<assistance_line> find_condition(code<3> condition, species pet_kind)
{
    const assistance_list lines = lines_with_code(CONDITION_FILE, condition, pet_kind);
    return lines.empty() ? std::nullopt : std::optional{lines.front()};
}

std::optional<recommended_diet> find_formula_type_diet(code<3> entry, species pet_kind)
{
    const assistance_list lines = lines_with_code(FORMULA_TYPE_DIET_FILE, entry, pet_kind);
    // Of the line's diets only the first is used. The test for an empty list has to come first, as
    // back() needs an element.
    return lines.empty() ? std::nullopt : std::optional{lines.back().diets[0]};
}

std::vector<described_diet> describe_diets(const assistance_line& condition, species pet_kind,
                                           const catalogue& foods)
{
    std::vector<described_diet> diets;
    for (const recommended_diet& diet : condition.diets) {
        const std::optional<described_diet> described = describe_diet(diet, pet_kind, foods);
        if (!described || described->description.empty())
            break;
        diets.push_back(*described);
    }
    return diets;
}

std::optional<code<2>> find_diet_line_code(code<5> diet, const catalogue& foods)
{
    // Here the whole code must match, unlike the three characters that find a category. A diet
    // without a product gives no line code.
    const product_record* product = list_find(
        foods.product_list, [&](const product_record& candidate) { return candidate.formula_code == diet; });
    return product ? std::optional{product->line_code} : std::nullopt;
}

void take_diet(consultation& visit, const recommended_diet& diet, code<2> line_code, const catalogue& foods)
{
    // A diet that names neither canned nor dry is open to both forms.
    const bool one_form = diet.diet_form == form::canned || diet.diet_form == form::dry;
    visit.recommended_form = one_form ? diet.diet_form : form::both;
    visit.line_code = line_code;
    visit.formula_code = diet.diet_code;
    visit.category_species = visit.pet_species;
    // Has to come last: it is given only the visit and the catalogue, so the line, formula and
    // species must already be set in the visit.
    find_category_record(visit, foods);
}
