// The chosen formula's product information: loading it, and the viewer behind the Tab key.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/product_text_record.h"

// None after a failure, which has been shown.
std::optional<record_list<product_text_record>> load_product_text(const consultation& visit);

void show_product_information(const consultation& visit);
