// The pick lists of a line's categories and of a category's products.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

// Both give RESULT_OK once a product has been taken, with its purpose where it has one; else RESULT_ESC or
// RESULT_NO_MEMORY.
entry_result select_from_lists(consultation& visit, const catalogue& foods);
// In the current colours.
entry_result choose_product(consultation& visit, const record_list<product_record>& available);
