// The product file while its prices are edited. No byte of it changes but those of a changed price.
#pragma once

#include "common/data/product_record.h"

#include <map>

class price_file {
public:
    load_status load_product_list();
    const record_list<product_record>& products() const { return products_; }
    void set_price(std::size_t index, double price);
    // Stores the changed prices in the file as it is now, passing over products that are gone from it.
    // False, with that file whole, on any failure.
    [[nodiscard]] bool save_product_file() const;

private:
    record_list<product_record> products_;
    std::map<std::size_t, double> loaded_prices_; // by index, of the products whose price now differs
};
