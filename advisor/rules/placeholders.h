// The words such as <<PET>> that make the profile's paragraphs personal.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/practice_settings.h"

// Empty for a word that is no placeholder, or has no meaning in this consultation.
std::string expand_placeholder(std::string_view word, const consultation& visit,
                               const practice_settings& practice);
