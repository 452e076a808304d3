// The first step: the food line, or the diet-selection assistance.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

entry_result select_dietary_indication(consultation& visit);
