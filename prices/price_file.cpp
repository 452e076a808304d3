#include "prices/price_file.h"

load_status price_file::load_product_list()
{
    return load_records(products_, EVERY_RECORD, bytes_);
}

void price_file::set_price(std::size_t index, double price)
{
    products_[index].retail_price = price;
    store_retail_price(bytes_, index, price);
}

bool price_file::save_product_file() const
{
    return replace_file(product_record::FILE_NAME, bytes_);
}
