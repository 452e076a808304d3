// The printed cost comparison, one page.
#pragma once

#include "common/data/practice_settings.h"
#include "compare/rules/comparison.h"

void print_cost_report(const comparison& compared, const practice_settings& practice);
