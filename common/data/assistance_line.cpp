/*
 * Converts a diet-selection line between text and structure. One column layout serves both ways:
 * the decoder or encoder handed to it decides the direction.
 */
#include "common/data/assistance_line.h"

#include "common/data/record_file.h"

namespace {

constexpr int NAME_COLUMN = 6;
constexpr int NAME_WIDTH = 30;

void fields(assistance_line& line, const auto& at)
{
    at(0, line.assistance_code);
    at(NAME_COLUMN, line.assistance_name, NAME_WIDTH);
    at(37, line.parent_code);
    at(43, line.species_letter);
    // Each diet takes eight columns, its form six after its code: 45 and 51 for the first, 69 and
    // 75 for the fourth.
    int column = 45;
    for (recommended_diet& diet : line.diets) {
        at(column, diet.diet_code);
        at(column + 6, diet.diet_form);
        column += 8;
    }
}

} // namespace

assistance_line decode_assistance_line(std::string_view text)
{
    // Padding gives short lines every column that the layout reads.
    const std::string columns = padded(text, LONGEST_ASSISTANCE_LINE);
    assistance_line line;
    fields(line, field_decoder{columns});
    trim_trailing_blanks(line.assistance_name);
    return line;
}

std::string encode_assistance_line(const assistance_line& line)
{
    std::string columns = blanks(LONGEST_ASSISTANCE_LINE);
    assistance_line source = line;
    fields(source, field_encoder{columns});
    trim_trailing_blanks(columns);
    return columns;
}
