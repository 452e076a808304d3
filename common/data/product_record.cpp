/*
 * Works out how long a package lasts and patches prices into the product file's bytes.
 */
#include "common/data/product_record.h"

#include "common/data/money.h"

namespace {

// A 16-bit figure wherever the suite uses it.
double bag_ounces(std::int64_t package_count)
{
    // 20 means 20 pounds, so 320 ounces; -56 means 56 ounces.
    return static_cast<std::int16_t>(package_count > 0 ? package_count * 16 : -package_count);
}

} // namespace

bool is_replaced(const product_record& product)
{
    return product.replacement_code[0] != ' ';
}

double package_days(const product_record& product, form food_form, double daily_amount)
{
    // A 320-ounce bag at 8 ounces a cup holds 40 cups, which last 20 days at 2 a day. Other forms
    // count cans directly.
    const double units = food_form == form::dry
                             ? quotient_or_zero(bag_ounces(product.package_count), product.ounces_per_unit)
                             : product.package_count;
    return quotient_or_zero(units, daily_amount);
}

void store_retail_price(std::string& file_bytes, std::size_t index, double price)
{
    // For index 2 the price starts at byte 2 * 96 + 72 = 264.
    file_bytes.replace(index * product_record::SIZE + product_record::PRICE_OFFSET, sizeof price,
                       to_little_endian(price));
}
