// The whole-number field and the money field. Only an accept writes the value. An old value that does
// not fit the field, or is not finite, starts it empty.
#pragma once

#include "common/input/field_editor.h"

struct numeric_field_rule {
    int width = 0; // digits: at most 8, and in the money field the last two are the cents
    bool sign_allowed = false;
    bool auto_exit = false; // whole numbers only: typing the last position accepts the field
    bool tab_allowed = false;
};

constexpr numeric_field_rule RETAIL_PRICE_RULE{.width = 7, .tab_allowed = true};

// The first digit stands at `col`.
entry_result enter_long_field(int row, int col, int& value, const numeric_field_rule& rule,
                              field_start start);

// The last digit stands at `col`, and digits shift in from the right. The caller draws an empty field.
entry_result enter_money_field(int row, int col, double& value, const numeric_field_rule& rule,
                               field_start start);

// A money field for a retail price. `changed` is false for a price that was only accepted as the field showed
// it. That may still differ from the old one: in its last bit, or because the old one did not fit.
entry_result enter_price_field(int row, int col, double& price, bool& changed);

bool fits_money_field(double value, const numeric_field_rule& rule);

// Puts the cursor on the digit `position` places from the right end, passing over the point.
void money_cursor(int row, int col, int position);
