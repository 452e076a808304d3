// A formula's product information on paper.
#pragma once

#include "common/data/product_text_record.h"

void print_product_text_pages(const record_list<product_text_record>& lines);
