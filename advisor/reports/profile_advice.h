// The set texts of the profile's lower half.
#pragma once

#include "advisor/rules/consultation.h"

void print_weight_note(const consultation& visit);
// A young pet's food has its benefits listed; any other comes with advice on changing over to it.
void print_feeding_advice(const consultation& visit);
void print_canned_dry_rule(const consultation& visit);
