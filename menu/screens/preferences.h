// The three preferences. Each starts from the file, and once accepted changes its own value there and no
// other.
#pragma once

void body_weight_preference();
// Also switches this program's own colours.
void display_preference();
void print_quality_preference();
