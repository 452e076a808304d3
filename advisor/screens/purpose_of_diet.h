// What some formulas ask once a product is picked: the purpose of the diet, and for a puppy its months.
#pragma once

#include "advisor/rules/consultation.h"

// False when the user backs out. A formula without purposes asks nothing.
bool select_purpose(consultation& visit);
