// The step controller: one pet's way from the dietary indication to the printed profile.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/practice_settings.h"
#include "common/input/entry_result.h"

// RESULT_OK after the print step, RESULT_ESC for Esc at the dietary indication. When comparative data
// were asked for, it hands over to the program that prints them and does not return.
entry_result run_diet_steps(consultation& visit, catalogue& foods, const practice_settings& practice);
