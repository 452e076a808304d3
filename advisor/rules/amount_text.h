// The amount to feed a day, in words.
#pragma once

#include "advisor/rules/consultation.h"

// The long form pads the low end of a range, so that it lines up with the summary's other figures.
enum class amount_form { short_form, long_form };

std::string format_amount_text(const consultation& visit, amount_form wanted);
