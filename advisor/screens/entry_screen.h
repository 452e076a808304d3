// The first screen: the client's name, and the pet's name, species, sex and weight.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/input/entry_result.h"

void draw_entry_screen(const consultation& visit);
void clear_pet_fields();

// Each gives RESULT_OK, RESULT_ESC or, for the pet's fields, RESULT_PREVIOUS.
entry_result enter_client_name(consultation& visit);
entry_result enter_pet_name(consultation& visit);
entry_result select_species(consultation& visit);
entry_result select_sex(consultation& visit);
entry_result enter_current_weight(consultation& visit);
