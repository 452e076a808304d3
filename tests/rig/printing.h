// Sample data and printers for tests, and reading back what was printed.
#pragma once

#include <string>

// Copies the sample catalogue and the printer database into the current directory, and sets SL_PDB.
void install_sample_data();
// Only the database, with LPT1 leading to the file that printed_text reads.
void install_printer();
// Elm Clinic, with pounds, colour and draft.
void install_settings();

// What the printer got since the last call, read as ESC/P. Each page's top margin and each line's trailing
// blanks are left out. A page ends with "<page>\n"; <b> bold, <c> compressed, <u> underline are marked.
std::string printed_text();

// The PDFs that are finished.
std::size_t pdf_count(const std::string& directory = "printouts");
// The text of every PDF in the directory, in the order of their names. Each must be well formed.
std::string pdf_text(const std::string& directory = "printouts");

int count_of(const std::string& text, const std::string& part);
