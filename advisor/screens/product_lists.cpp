/*
 * Leads from the categories of a line to a product and its purpose, through two boxes side by
 * side. Picking a category puts it into the visit; then the product list is built and
 * choose_product runs. Esc among the products returns to the categories, and Esc there ends the
 * selection. The category list comes back on the same page, because choose_category turns the
 * pages of its caller's page list.
 */
#include "advisor/screens/product_lists.h"

#include "advisor/rules/selection.h"
#include "advisor/screens/help.h"
#include "advisor/screens/purpose_of_diet.h"
#include "common/input/keys.h"
#include "common/input/pick_list.h"
#include "common/screen/popup.h"

namespace {

constexpr int CATEGORIES_PER_SCREEN = 7;
constexpr int PRODUCTS_PER_SCREEN = 4;
constexpr pick_list_layout CATEGORY_LAYOUT{.first_row = 12, .number_col = 4, .name_col = 6};
constexpr pick_list_layout PRODUCT_LAYOUT{.first_row = 12, .number_col = 42, .name_col = 44};

using category_pages = page_list<category_record>;

void highlight_entry(const pick_list_layout& layout, int number, std::string_view name)
{
    print_color(layout.row_of(number), layout.name_col, name.substr(0, LIST_NAME_WIDTH), TITLE_COLORS);
}

void draw_category_title(code<2> line_code)
{
    if (line_code == CURALIS_LINE)
        print_color(10, 10, " CURALISS ", TITLE_COLORS);
    else if (line_code == AMBREL_LINE)
        print_color(10, 10, " AMBREL DIETS ", TITLE_COLORS);
    else if (line_code == LUMENA_LINE || line_code == ASSISTANCE_LINE)
        print_color(10, 12, " LUMENAS ", TITLE_COLORS);
}

// On a page with neighbours on both sides the line leaves F1 out, though the key still works.
const char* category_status(const page_position& position)
{
    const bool last = position.page_number == position.page_count;
    if (position.has_previous())
        return last ? "Enter Choice          F1-Help          F3-Previous Screen          ESC to Exit"
                    : "Enter Choice          ENTER-Next Screen      F3-Previous Screen    ESC to Exit";
    return last ? "Enter Choice                      F1-Help                          ESC to Exit"
                : "Enter Choice          ENTER-Next Screen          F1-Help           ESC to Exit";
}

void show_category_page(const category_pages& pages)
{
    show_pick_page(CATEGORY_LAYOUT, pages, &category_record::category_name);
    show_page_number(20, 10, pages, 2);
    show_status(category_status(pages));
}

// Null for Esc.
const category_record* choose_category(category_pages& pages)
{
    for (;;) {
        show_category_page(pages);
        const int choice = read_choice_key(CATEGORIES_PER_SCREEN);
        if (choice == CHOICE_ESC)
            return nullptr;
        // Null for a key that is no entry of this page; such keys fall through to the help box or
        // the page turn.
        if (const category_record* category = pages.entry(choice)) {
            highlight_entry(CATEGORY_LAYOUT, choice, category->category_name);
            return category;
        }
        // Only F1 gets help in this list; Tab opens no product information until a category is
        // picked.
        if (choice == KEY_F1)
            show_help_box();
        turn_page_by_choice(pages, choice);
    }
}

entry_result run_category_list(consultation& visit, category_pages pages, const catalogue& foods)
{
    while (const category_record* category = choose_category(pages)) {
        // Must be in the visit before the product list is built and the product box opens: Tab
        // there takes its title from the category.
        visit.current_category = *category;
        visit.category_species = category->species_code;
        visit.formula_code = category->formula_code;

        // Keeps the category list's status line while the product box shows its own.
        const region_scope status{STATUS_LINE};
        record_list<product_record> available;
        if (!status || !build_product_list(available, visit, foods))
            return RESULT_NO_MEMORY;
        // Lack of memory leaves the list just as success does, so the caller must tell them apart.
        if (const entry_result result = choose_product(visit, available); result != RESULT_ESC)
            return result;
    }
    return RESULT_ESC;
}

void show_available_products_page(const page_list<product_record>& pages)
{
    show_pick_page(PRODUCT_LAYOUT, pages, &product_record::product_name);
    show_page_number(17, 50, pages, 2);
}

} // namespace

entry_result select_from_lists(consultation& visit, const catalogue& foods)
{
    record_list<category_record> categories;
    if (!build_category_list(categories, visit, foods))
        return RESULT_NO_MEMORY;
    // Stays open until this function returns, so the product box opens beside it: columns 2 to 38
    // here, 39 to 78 there.
    const popup box{{10, 2, 21, 38}, BOX_COLORS};
    if (!box)
        return RESULT_NO_MEMORY;
    draw_category_title(visit.line_code);
    return run_category_list(visit, paginate_list(categories, CATEGORIES_PER_SCREEN), foods);
}

entry_result choose_product(consultation& visit, const record_list<product_record>& available)
{
    const popup box{{10, 39, 18, 78}, current_colors()};
    if (!box)
        return RESULT_NO_MEMORY;
    print_color(10, 49, " AVAILABLE PRODUCTS ", TITLE_COLORS);

    for (auto pages = paginate_list(available, PRODUCTS_PER_SCREEN);;) {
        show_available_products_page(pages);
        const int choice = ask_with_help(
            visit, " Enter Choice       F1 for Help     TAB - Product Information      ESC to Exit",
            [] { return read_choice_key(PRODUCTS_PER_SCREEN); });
        if (choice == CHOICE_ESC)
            return RESULT_ESC;
        if (const product_record* product = pages.entry(choice)) {
            highlight_entry(PRODUCT_LAYOUT, choice, product->product_name);
            visit.current_product = *product;
            // Backing out of the purpose leaves the product in the visit but stays in this list,
            // which is shown again for another choice.
            if (select_purpose(visit))
                return RESULT_OK;
        }
        turn_page_by_choice(pages, choice);
    }
}
