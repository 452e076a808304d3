// Lets the user put an amount of their own over one end of the result.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

// Millilitres for the liquid formula, else cups or cans with a fraction.
entry_result enter_amount(consultation& visit, range_end end);
