/*
 * Supplies the date, the month names and the names of data files. The marker file picks the
 * extension, and so also which override file is looked for; without a readable override, the
 * console kit's date is used.
 */
#include "common/data/dates.h"

#include "platform/console_kit/console_kit.h"
#include "platform/dos/files.h"
#include "platform/support/text.h"

#include <cstdint>

namespace {

struct month_texts {
    const char* abbreviation;
    const char* name;
};

constexpr month_texts MONTHS[]{
    {"JAN", "January"},   {"FEB", "February"}, {"MAR", "March"},    {"APR", "April"},
    {"MAY", "May"},       {"JUN", "June"},     {"JUL", "July"},     {"AUG", "August"},
    {"SEP", "September"}, {"OCT", "October"},  {"NOV", "November"}, {"DEC", "December"},
};

const month_texts& texts_of(int month)
{
    return MONTHS[month >= 1 && month <= 12 ? month - 1 : 0];
}

} // namespace

short_date get_today()
{
    auto lines = read_text_lines(make_data_file_name("DATE"), 9);
    if (!lines) {
        const calendar_date today = console_kit_today();
        return {today.year - 1900, today.month, today.day};
    }
    // A short file gains empty lines here, so the three reads below stay in range. A first line of
    // 2026 gives year 126.
    lines->resize(3);
    const auto number = [&](int line) { return static_cast<std::int16_t>(leading_number((*lines)[line])); };
    return {number(0) - 1900, number(1), number(2)};
}

const char* month_abbrev(int month)
{
    return texts_of(month).abbreviation;
}

const char* month_name(int month)
{
    return texts_of(month).name;
}

int read_extension_marker()
{
    const std::optional<std::string> bytes = read_file("kpl.fil");
    if (!bytes)
        return 0;
    // The cast keeps a first byte of 255 apart from the -1 of an empty file. A first byte of 0
    // counts like no marker.
    return bytes->empty() ? -1 : static_cast<unsigned char>(bytes->front());
}

std::string make_data_file_name(std::string_view role)
{
    return std::string{"ZEV"}.append(role).append(read_extension_marker() != 0 ? ".RDX" : ".KPL");
}
