// The first screen: cat or dog, canned or dry, and the product to compare.
#pragma once

#include "compare/rules/comparison.h"

// Without its competitors. None for Esc at the first question.
std::optional<comparison> select_comparison();
