// The three preferences. An accepted one is written at once; an abandoned one changes nothing.
#pragma once

#include "common/data/practice_settings.h"

void body_weight_preference(practice_settings& settings);
// Also switches this program's own colours.
void display_preference(practice_settings& settings);
void print_quality_preference(practice_settings& settings);
