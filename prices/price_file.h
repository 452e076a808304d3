// The product file while its prices are edited. No byte of it changes but those of a changed price.
#pragma once

#include "common/data/product_record.h"

class price_file {
public:
    load_status load_product_list();
    const record_list<product_record>& products() const { return products_; }
    void set_price(std::size_t index, double price);
    // False, with the old file whole, on any failure.
    [[nodiscard]] bool save_product_file() const;

private:
    record_list<product_record> products_;
    std::string bytes_;
};
