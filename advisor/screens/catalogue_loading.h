// Reads the category and product files at start-up.
#pragma once

#include "advisor/rules/consultation.h"

// False after a failure, which has been shown.
bool load_catalogue(catalogue& foods);
