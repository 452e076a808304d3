/*
 * Leads from a condition or a formula type to a recommended diet and then to a product of that
 * diet. The conditions road comes first, and taking its first category switches to the formula
 * types. A condition offers a list of diets to choose from, while a formula type entry leads to a
 * single diet. Both roads meet in select_diet_product, and its answer travels back as a bool that
 * start_selection_assistance turns into the result.
 */
#include "advisor/screens/assistance_roads.h"

#include "advisor/rules/assistance.h"
#include "advisor/rules/selection.h"
#include "advisor/screens/assistance_lists.h"
#include "advisor/screens/help.h"
#include "advisor/screens/product_lists.h"
#include "common/input/pick_list.h"
#include "common/screen/message_box.h"
#include "common/screen/popup.h"

namespace {

constexpr int CONDITIONS_LABEL_ROW = 13;
constexpr int FORMULA_TYPES_LABEL_ROW = 15;
constexpr pick_list_layout DIET_LAYOUT{.first_row = 13, .number_col = 3, .name_col = 6};

// Twenty blanks from column 3 cover either label, which are 19 characters long.
void blank_labels()
{
    for (const int row : {CONDITIONS_LABEL_ROW, FORMULA_TYPES_LABEL_ROW})
        repeat_char(row, 3, 20, ' ');
}

// A star marks the label of the road whose lists are open.
assistance_choice pick_entry(assistance_road road, int label_row, species pet_kind)
{
    print_text(label_row, 1, "*");
    assistance_choice choice = select_assistance_group(road, pet_kind);
    print_text(label_row, 1, " ");
    return choice;
}

bool select_diet_product(consultation& visit, const recommended_diet& diet, code<2> line_code,
                         const catalogue& foods)
{
    // Must come first: build_product_list reads the diet's choices from the visit.
    take_diet(visit, diet, line_code, foods);
    record_list<product_record> available;
    if (!build_product_list(available, visit, foods))
        return false;
    if (available.empty()) {
        message_box("NO PRODUCTS FOUND FOR THIS SELECTION");
        return false;
    }
    return choose_product(visit, available) == RESULT_OK;
}

// True once a product has been taken. If the product step fails or is left, the diets are shown
// again, so the user can try another one; Esc here gives false.
bool select_recommended_diet(consultation& visit, const std::string& condition_name,
                             const std::vector<described_diet>& diets, const catalogue& foods)
{
    const popup box{{10, 2, 19, 38}, BOX_COLORS};
    if (!box)
        return false;
    print_color(10, 10, " RECOMMENDED DIETS ", TITLE_COLORS);
    std::string heading = "For " + condition_name;
    // Trailing blanks would count in the length and push the heading to the left. It is centered
    // on column 20: 24 characters start at column 8.
    trim_trailing_blanks(heading);
    print_text(11, 20 - length_of(heading) / 2, heading);

    // Four diets to a page, chosen by the keys 1 to 4. The caller's list lasts for the whole call,
    // so the entries stay valid while the loop runs.
    for (const auto page = paginate_list(diets, 4);;) {
        show_pick_page(DIET_LAYOUT, page, &described_diet::description);
        show_status_with_exit("Select Choice            F1-Help");
        const key_code key = console_kit_get_key();
        if (key == KEY_ESC)
            return false;
        if (key == KEY_F1)
            show_help_box();
        if (const described_diet* taken = page.entry(key - '0')) {
            // Marks the choice while its products are on offer. Padding gives the mark the full
            // width of a name, and the next round paints over it.
            print_color(DIET_LAYOUT.row_of(key - '0'), DIET_LAYOUT.name_col,
                        padded(taken->description, LIST_NAME_WIDTH), TITLE_COLORS);
            if (select_diet_product(visit, taken->diet, taken->line_code, foods))
                return true;
        }
    }
}

bool find_condition_diets(consultation& visit, const assistance_line& entry, const catalogue& foods)
{
    // The picked entry supplies the code and the heading; the diets come from the record found for
    // that code and the pet's species.
    const std::optional<assistance_line> condition = find_condition(entry.assistance_code, visit.pet_species);
    if (!condition) {
        message_box("COULD NOT LOCATE DISEASE CONDITION");
        return false;
    }
    return select_recommended_diet(visit, entry.assistance_name,
                                   describe_diets(*condition, visit.pet_species, foods), foods);
}

bool select_formula_type_diet(consultation& visit, const assistance_line& entry, const catalogue& foods)
{
    const std::optional<recommended_diet> diet =
        find_formula_type_diet(entry.assistance_code, visit.pet_species);
    // take_diet needs the line as well as the diet. The lookup is skipped without a diet, so one
    // message serves for both failures.
    const std::optional<code<2>> line_code =
        diet ? find_diet_line_code(diet->diet_code, foods) : std::nullopt;
    if (!line_code) {
        message_box("COULD NOT LOCATE RECOMMENDED DIET");
        return false;
    }
    blank_labels();
    const color_scope colors{BOX_COLORS};
    return select_diet_product(visit, *diet, *line_code, foods);
}

bool follow_a_road(consultation& visit, const catalogue& foods)
{
    assistance_choice choice =
        pick_entry(assistance_road::conditions, CONDITIONS_LABEL_ROW, visit.pet_species);
    // Esc leaves the entry empty, which ends the assistance with false. The same holds for the
    // second road below: it does not return to the conditions.
    if (!choice.wants_formula_types)
        return choice.entry && find_condition_diets(visit, *choice.entry, foods);
    choice = pick_entry(assistance_road::formula_types, FORMULA_TYPES_LABEL_ROW, visit.pet_species);
    return choice.entry && select_formula_type_diet(visit, *choice.entry, foods);
}

} // namespace

entry_result start_selection_assistance(consultation& visit, const catalogue& foods)
{
    print_text(CONDITIONS_LABEL_ROW, 3, "Present Conditions:");
    print_text(FORMULA_TYPES_LABEL_ROW, 3, "Formula Types     :");
    const bool chosen = follow_a_road(visit, foods);
    // Runs for both outcomes, so the labels also go when the user leaves early.
    blank_labels();
    return chosen ? RESULT_OK : RESULT_ESC;
}
