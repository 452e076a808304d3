// The on-board program, run as a child for F10 and as the number fields' calculator.
#pragma once

#include <optional>

void run_onboard_program();

// The calculator's result, when there is one and it has at most `width` digits before the point.
std::optional<double> run_calculator(int width, bool sign_allowed);
bool value_exceeds_field(double value, int width, bool sign_allowed);

// A child may have unloaded the database engine or changed the options. Ends the program in the first case.
void check_engine_resident();
void read_options_file();
