/*
 * Stores a changed retail price first in the product file and then in the loaded list. The list is
 * touched only after the file has succeeded, so the two do not part when saving fails.
 */
#include "advisor/rules/price_saving.h"

#include "advisor/rules/selection.h"

namespace {

// The file is read afresh, so that what another program has changed in it meanwhile is kept.
bool save_in_file(const consultation& visit, double price)
{
    std::optional<std::string> bytes = read_file(product_record::FILE_NAME);
    if (!bytes)
        return false;
    for (std::size_t index = 0; index < record_count<product_record>(*bytes); ++index) {
        if (is_chosen_product(visit, decode_record<product_record>(*bytes, index))) {
            store_retail_price(*bytes, index, price);
            return replace_file(product_record::FILE_NAME, *bytes);
        }
    }
    // A product that is not in the file is no failure: nothing is written, and the list still gets
    // the price.
    return true;
}

} // namespace

bool save_retail_price(const consultation& visit, catalogue& foods, double price)
{
    bool saved = false;
    // Running out of memory leaves saved false and ends like a failed write.
    if (!try_allocate([&] { saved = save_in_file(visit, price); }) || !saved)
        return false;
    for (product_record& product : foods.product_list)
        if (is_chosen_product(visit, product))
            product.retail_price = price;
    return true;
}
