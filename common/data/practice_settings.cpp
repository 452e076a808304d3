/*
 * Keeps the practice's settings in a small text file, one value to a line. Encoding and decoding
 * walk the same table for the ten texts, then handle the three preferences by hand in the same
 * order. Storing replaces the whole file.
 */
#include "common/data/practice_settings.h"

#include "platform/dos/files.h"
#include "platform/support/text.h"

namespace {

constexpr std::string_view PRACTICE_SETTINGS_FILE = "ZEVDSET.KPL";
constexpr int LINE_COUNT = 13;

struct text_line {
    std::string practice_settings::*field;
    int width;
};

// The order here is the order of the lines in the file, so moving an entry changes the meaning of
// files already stored.
constexpr text_line TEXT_LINES[]{
    {&practice_settings::practice_name, 30},  {&practice_settings::address_line_1, 30},
    {&practice_settings::address_line_2, 30}, {&practice_settings::city_state, 30},
    {&practice_settings::zip_code, 5},        {&practice_settings::zip_extension, 4},
    {&practice_settings::phone_area, 3},      {&practice_settings::phone_number, 8},
    {&practice_settings::phone2_area, 3},     {&practice_settings::phone2_number, 8},
};

std::string encode(const practice_settings& settings)
{
    std::string bytes;
    for (const auto& [field, width] : TEXT_LINES)
        bytes += padded(settings.*field, width) + '\n';
    bytes += padded(std::to_string(settings.weight_unit), 3) + '\n';
    bytes += {settings.display_letter, '\n', settings.print_quality, '\n'};
    return bytes;
}

practice_settings decode(std::vector<std::string> lines)
{
    // Fixing the count at thirteen lets the iterator below run without checks; lines that were
    // lacking are empty.
    lines.resize(LINE_COUNT);
    practice_settings settings;
    auto line = lines.begin();
    for (const auto& [field, width] : TEXT_LINES) {
        settings.*field = up_to_nul(*line++).substr(0, width);
        trim_right(settings.*field);
    }
    settings.weight_unit = leading_number(*line++);
    // Index 0 of an empty string is its NUL, so a lacking letter reads as 0.
    settings.display_letter = (*line++)[0];
    settings.print_quality = (*line)[0];
    return settings;
}

} // namespace

bool practice_settings_file_exists()
{
    return file_exists(PRACTICE_SETTINGS_FILE);
}

std::optional<practice_settings> stored_practice_settings()
{
    // A missing file gives empty settings, while a file that cannot be read gives none, so callers
    // can tell the two apart.
    if (!practice_settings_file_exists())
        return practice_settings{};
    const auto lines = read_text_lines(PRACTICE_SETTINGS_FILE, 79);
    return lines ? std::optional{decode(*lines)} : std::nullopt;
}

bool read_practice_settings(practice_settings& settings)
{
    settings = stored_practice_settings().value_or(practice_settings{});
    return !settings.practice_name.empty();
}

bool store_practice_settings(const practice_settings& settings)
{
    return replace_file(PRACTICE_SETTINGS_FILE, encode(settings));
}

bool has_printable_name(const practice_settings& settings)
{
    return !settings.practice_name.empty() && !settings.practice_name.starts_with(' ');
}
