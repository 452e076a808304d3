// The feeding profile, the page that the owner takes home.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/practice_settings.h"

// Ends with a form feed.
void print_profile_copy(const consultation& visit, const practice_settings& practice);
