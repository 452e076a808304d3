/*
 * Decides which products and competitors can be compared, and builds a comparison from a product
 * code. The pet and form in the comparison drive both loads, so they must be set before
 * load_comparable_products or load_competitor_products is called. find_product_by_code sets them
 * from the record it finds but leaves the competitor table to a separate load.
 */
#include "compare/rules/comparison.h"

#include "common/data/money.h"

namespace {

constexpr std::size_t MOST_COMPETITORS = 11;

// Offered for a cat, this product counts with a set amount instead of its record's.
constexpr code<5> SET_AMOUNT_PRODUCT = "4821K";
constexpr double SET_AMOUNT = 1.75;

// Only the other species and the other form rule a product out; an unknown one passes.
bool is_comparable(const comparison& compared, const product_record& product)
{
    // A replaced product or a liquid formula is left out as well, whatever its species and form.
    return product.species_code != (compared.for_cat() ? species::canine : species::feline) &&
           product.food_form != (compared.is_canned() ? form::dry : form::canned) && !is_replaced(product) &&
           !is_liquid_formula(product.formula_code);
}

std::optional<product_record> first_product_of_code(code<5> product_code)
{
    record_list<product_record> found;
    load_records(found, [&](const product_record& product) { return product.product_code == product_code; });
    // If several records share the code, the first one loaded wins; the load status is not looked
    // at, so an empty list means not found whatever the cause.
    return found.empty() ? std::nullopt : std::optional{found.front()};
}

comparison set_species_and_form(const product_record& product)
{
    // Anything but canine counts as a cat and anything but canned as dry, so an unknown code still
    // gives a definite pet and form.
    return {.chosen_pet = product.species_code == species::canine ? pet::dog : pet::cat,
            .chosen_form = product.food_form == form::canned ? form::canned : form::dry,
            .product = product};
}

} // namespace

load_status load_comparable_products(const comparison& compared, record_list<product_record>& products)
{
    const load_status status = load_records(
        products, [&](const product_record& product) { return is_comparable(compared, product); });
    // The amount is changed in the loaded list, after the filter has run.
    for (product_record& product : products)
        if (product.product_code == SET_AMOUNT_PRODUCT && compared.for_cat())
            product.reference_daily_amount = SET_AMOUNT;
    return status;
}

bool load_competitor_products(comparison& compared)
{
    record_list<competitor_record>& table = compared.competitor_table;
    // Starts from an empty table, so rows of an earlier load neither stay nor count towards the
    // limit.
    list_free_all(table);
    const load_status status = load_records(table, [&](const competitor_record& rival) {
        // The size is read while the table is being filled: once eleven rows are in, further
        // matches are refused.
        return table.size() < MOST_COMPETITORS && rival.pet_letter == compared.chosen_pet &&
               rival.food_form == compared.chosen_form && rival.include_flag == 'Y';
    });
    // Works through pointers to the four figures, so each is corrected in the row itself before
    // any cost is shown.
    for (competitor_record& rival : table)
        for (double* figure :
             {&rival.package_size, &rival.package_price, &rival.daily_amount, &rival.daily_cost})
            *figure = plausible_or_zero(*figure);
    return status == load_status::loaded;
}

std::optional<comparison> find_product_by_code(code<5> product_code)
{
    std::optional<product_record> product = first_product_of_code(product_code);
    // Follows a replacement one step only. If A is replaced by B, asking for A gives B; if B is
    // replaced too, the result is empty.
    if (product && is_replaced(*product))
        product = first_product_of_code(product->replacement_code);
    if (!product || is_replaced(*product))
        return std::nullopt;
    return set_species_and_form(*product);
}
