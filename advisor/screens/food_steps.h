// The steps from the product to its price, whose answers stand on rows 10 to 13.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

// By the lists or by the assistance. Every way of not choosing gives RESULT_ESC.
entry_result select_product(consultation& visit, const catalogue& foods);

entry_result enter_calculation_weight(consultation& visit);

// Saves a changed price, then computes the feeding and shows it.
entry_result enter_retail_price(consultation& visit, catalogue& foods);
