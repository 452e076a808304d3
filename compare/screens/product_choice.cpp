/*
 * Leads the user through two one-key questions to a list of products, and gives back a comparison
 * with the pet, the form and the product picked. Both questions run through one routine, which a
 * constant tells what to ask and a template parameter what type to fill in. Esc at the first
 * question ends the choice. Esc at a later step, or a list that is empty or cannot be loaded,
 * clears the form and product areas and starts again from the first question.
 */
#include "compare/screens/product_choice.h"

#include "common/input/pick_list.h"
#include "common/screen/frames.h"
#include "common/screen/message_box.h"
#include "common/screen/writers.h"

namespace {

// Must stay below ten, because an entry is picked with a single digit key.
constexpr int PRODUCTS_PER_SCREEN = 8;
constexpr rectangle PRODUCT_BOX{7, 40, 20, 77};
constexpr pick_list_layout PRODUCT_LAYOUT{.first_row = 10, .number_col = 43, .name_col = 46};

// Two words, chosen by their numbers or by their initials, which are C and D in both questions.
struct two_way_question {
    rectangle box;
    int title_col;
    const char* title;
    const char* prompt;
    std::array<std::string_view, 2> words;
};

constexpr two_way_question SPECIES_QUESTION{
    {7, 5, 11, 34}, 8, " Feeding a Cat or a Dog? ", "Select Cat or Dog", {"Cat", "Dog"}};
constexpr two_way_question FORM_QUESTION{
    {15, 5, 19, 34}, 7, " Using Canned or Dry Food? ", "Select Canned or Dry", {"Canned", "Dry"}};

void draw_question(const two_way_question& question, char chosen)
{
    const color_scope colors{BOX_COLORS};
    draw_box(question.box);
    print_color(question.box.top, question.title_col, question.title, TITLE_COLORS);
    int number = 0;
    for (const std::string_view word : question.words) {
        // `number` is raised before it is used, so in the species box, whose top is row 7, the
        // words stand on rows 9 and 10, inside the bottom edge on row 11.
        const int row = question.box.top + 1 + ++number;
        printf_color(row, 15, TITLE_COLORS, "%d", number);
        print_choice(row, 17, word, word[0] == chosen);
    }
}

// The initial of the chosen word, as a pet or a form. False for Esc.
template <typename Letter>
bool ask(const two_way_question& question, Letter& chosen)
{
    // A blank is the initial of neither word, so neither is marked as chosen yet.
    draw_question(question, ' ');
    show_status_with_exit(question.prompt);
    for (;;) {
        // The initials in the questions are capitals, so a small c or d has to be raised before it
        // can match.
        const key_code key = to_upper(console_kit_get_key());
        if (key == KEY_ESC)
            return false;
        for (int index = 0; index < 2; ++index) {
            if (const char initial = question.words[index][0]; key == '1' + index || key == initial) {
                draw_question(question, initial);
                // The initial itself becomes the value of the enum, so a word in a question must
                // begin with the letter that pet or form uses for it.
                chosen = Letter{initial};
                return true;
            }
        }
    }
}

bool select_cat_or_dog(comparison& compared)
{
    return ask(SPECIES_QUESTION, compared.chosen_pet);
}

bool select_food_form(comparison& compared)
{
    return ask(FORM_QUESTION, compared.chosen_form);
}

void clear_choice_areas()
{
    fill_block(FORM_QUESTION.box, ' ');
    // Covers PRODUCT_BOX and one column more to its right. The species box needs no clearing,
    // since the next question draws it afresh.
    fill_block({7, 40, 20, 78}, ' ');
}

void show_product_page(const page_list<product_record>& pages)
{
    show_status_with_exit("Select a Comparable Product Size");
    show_paging_hints(pages, 38);
    show_pick_page(PRODUCT_LAYOUT, pages, &product_record::product_name);
    show_page_number(19, 50, pages, 1);
}

// Null for Esc.
const product_record* pick_product(page_list<product_record> pages)
{
    for (;;) {
        show_product_page(pages);
        const key_code key = console_kit_get_key();
        // Key '3' asks for entry 3 of the page shown. When the key has no entry, Esc leaves the
        // loop with the null product, and other keys go on to the paging.
        if (const product_record* product = pages.entry(key - '0'); product || key == KEY_ESC)
            return product;
        turn_page_by_key(pages, key);
    }
}

bool select_comparable_product(comparison& compared)
{
    record_list<product_record> products;
    if (const load_status status = load_comparable_products(compared, products);
        status != load_status::loaded) {
        message_box(status == load_status::cannot_open ? "COULD NOT OPEN PRODUCT FILE - ZEVDPROD.KPL"
                                                       : "COULD NOT ALLOCATE MEMORY");
        return false;
    }
    const color_scope colors{BOX_COLORS};
    draw_box(PRODUCT_BOX);
    print_color(8, 46, " Comparable Product Size ", TITLE_COLORS);
    // An empty list would leave the user with nothing to pick, so it ends here, and
    // select_comparison asks for the pet again.
    if (products.empty()) {
        message_box("NO COMPARABLE PRODUCTS FOUND");
        return false;
    }
    const product_record* product = pick_product(paginate_list(products, PRODUCTS_PER_SCREEN));
    // The record is copied because the pointer leads into the list read above, which ends with
    // this function.
    if (product)
        compared.product = *product;
    return product != nullptr;
}

} // namespace

std::optional<comparison> select_comparison()
{
    draw_titled_screen(" COMPARATIVE COSTS ");
    // One `compared` serves all rounds: a pet, form or product chosen later overwrites the earlier
    // one, and the competitor table is left untouched.
    for (comparison compared; select_cat_or_dog(compared); clear_choice_areas())
        if (select_food_form(compared) && select_comparable_product(compared))
            return compared;
    return std::nullopt;
}
