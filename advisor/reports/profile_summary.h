// The bold middle of the profile: the food, and how much of it at what cost.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/practice_settings.h"

void print_summary(const consultation& visit, const practice_settings& practice);
