// The diet-selection assistance: from a condition or a formula type to a diet, and on to a product.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

// RESULT_OK once a product has been taken, else RESULT_ESC.
entry_result start_selection_assistance(consultation& visit, const catalogue& foods);
