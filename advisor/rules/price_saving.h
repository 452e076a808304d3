// Keeps a price that was changed during a consultation.
#pragma once

#include "advisor/rules/consultation.h"

// In the product file, where no other byte changes, and then in the list. False, with both as they were,
// when the file cannot be read or written.
[[nodiscard]] bool save_retail_price(const consultation& visit, catalogue& foods, double price);
