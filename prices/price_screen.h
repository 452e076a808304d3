// The list of prices, fifteen to a page, and the editor's messages.
#pragma once

#include "prices/price_file.h"

// Until Esc, or Enter on the last product.
void enter_prices(price_file& file);

void show_load_failure(load_status status);
void show_save_failure();
