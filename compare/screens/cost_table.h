// The table of costs, and its footnotes behind F1.
#pragma once

#include "compare/rules/comparison.h"

void draw_comparison_header(const comparison& compared);
// The competitors, and below them the chosen product.
void show_cost_rows(const comparison& compared);

enum class table_action { print, leave };
table_action comparison_actions();
