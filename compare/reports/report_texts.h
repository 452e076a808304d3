// The cost report's small print, above and below its table.
#pragma once

#include "compare/rules/comparison.h"

void print_cost_introduction();
void print_cost_footnotes(const comparison& compared);
