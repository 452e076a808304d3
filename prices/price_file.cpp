/*
 * Keeps the products as they were loaded, with the prices entered since, and remembers the loaded
 * price of each product whose price now differs. Saving does not write those records back. It
 * reads the file afresh, finds each changed product in it by codes or name, and patches the price
 * into the fresh bytes before replacing the file. Loading has to come first, because prices are
 * set and saved by index into the loaded list.
 */
#include "prices/price_file.h"

#include "common/data/money.h"

namespace {

using product_list = record_list<product_record>;

bool has_same_codes(const product_record& a, const product_record& b)
{
    return a.product_code == b.product_code && a.formula_code == b.formula_code &&
           a.line_code == b.line_code && a.species_code == b.species_code;
}

// Where the product at `index` of `loaded` stands in `present`. Of products that share their codes the name
// tells which is which, and after that their order.
std::optional<std::size_t> find_again(const product_list& loaded, std::size_t index,
                                      const product_list& present)
{
    const product_record& product = loaded[index];
    const auto shares_codes = [&](const product_record& other) { return has_same_codes(product, other); };
    // Codes are enough only when they are unique in both lists; a product renamed since loading is
    // then still found.
    const bool codes_tell =
        std::ranges::count_if(loaded, shares_codes) == 1 && std::ranges::count_if(present, shares_codes) == 1;
    const auto is_alike = [&](const product_record& other) {
        return shares_codes(other) && (codes_tell || other.product_name == product.product_name);
    };

    // Counts the alike products ahead of this one, and the loop passes over that many. The third
    // of three alike starts with 2, so two are skipped and the next is taken. With fewer left in
    // the file there is no match.
    auto alike_before = std::ranges::count_if(std::span{loaded}.first(index), is_alike);
    for (std::size_t place = 0; place < present.size(); ++place)
        if (is_alike(present[place]) && alike_before-- == 0)
            return place;
    return std::nullopt;
}

} // namespace

load_status price_file::load_product_list()
{
    return load_records(products_, EVERY_RECORD);
}

void price_file::set_price(std::size_t index, double price)
{
    // Only the first change records the loaded price. From 10.00 to 12.00 and then 11.00 the entry
    // still says 10.00, and going back to 10.00 removes it. This must come before the record takes
    // the new price.
    const double loaded = loaded_prices_.try_emplace(index, products_[index].retail_price).first->second;
    if (whole_cents(price) == whole_cents(loaded))
        loaded_prices_.erase(index);
    products_[index].retail_price = price;
}

bool price_file::save_product_file() const
{
    if (loaded_prices_.empty())
        return true;
    product_list present;
    std::string bytes;
    // A file that does not load completely is never written over.
    if (load_records(present, EVERY_RECORD, bytes) != load_status::loaded)
        return false;

    bool any_stored = false;
    for (const auto& [index, loaded_price] : loaded_prices_) {
        if (const std::optional<std::size_t> place = find_again(products_, index, present)) {
            store_retail_price(bytes, *place, products_[index].retail_price);
            any_stored = true;
        }
    }
    // When none of the changed products is in the file any more, nothing is written and the save
    // still counts as done.
    return !any_stored || replace_file(product_record::FILE_NAME, bytes);
}
