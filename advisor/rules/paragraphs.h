// The profile's personal paragraphs: which one a consultation gets, and how it is broken into lines.
#pragma once

#include "advisor/rules/consultation.h"
#include "common/data/practice_settings.h"

// Words and placeholders, parted by blanks. A lone "." is attached to the placeholder before it.
using word_paragraph = std::string_view;

struct paragraph_measure {
    int indent;
    int width;
};

// One blank between words and two between sentences. The last line has no line end.
std::string wrap_word_paragraph(word_paragraph paragraph, paragraph_measure measure,
                                const consultation& visit, const practice_settings& practice);

// The paragraph that opens the profile; some growth consultations have none.
std::string main_paragraph_text(const consultation& visit, const practice_settings& practice);
// The feeding instructions in a growth formula's summary.
std::string growth_summary_text(const consultation& visit, const practice_settings& practice);

// The lines that the special advice starts with for the preventive line.
std::array<std::string, 3> preventive_plan_advice(const std::string& pet_name);
