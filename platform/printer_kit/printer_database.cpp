/*
 * Keeps the printer database as a list of text lines and finds sections and entries by searching
 * it. Opening reads the whole file; each setter changes a copy of the lines, replaces the file and
 * only then updates the lines in memory. An empty list stands for a database that is not open, and
 * the lookups then find nothing.
 */
#include "platform/printer_kit/printer_database.h"

#include "platform/dos/files.h"
#include "platform/support/text.h"

#include <algorithm>

namespace {

constexpr std::string_view SIGNATURE = "Plenda printer database";

using line_list = std::vector<std::string>;

line_list::const_iterator find_section(const line_list& lines, std::string_view section)
{
    // The whole line has to match, which works because opening trims trailing blanks.
    return std::ranges::find(lines, '[' + std::string{section} + ']');
}

line_list::const_iterator find_entry(const line_list& lines, std::string_view section, std::string_view key)
{
    auto line = find_section(lines, section);
    // The search ends at the next section's header, so a key of the same name further down is not
    // taken. A missing section gives the end as well.
    while (line != lines.end() && ++line != lines.end() && !line->starts_with('['))
        if (line->starts_with(std::string{key} + '='))
            return line;
    return lines.end();
}

db_write_result set_device_value(printer_database& database, std::string_view key, std::string_view value)
{
    // This also guarantees that the header exists, which the step past it below relies on.
    if (!printer_kit_db_select_device(database))
        return db_write_result::failed;
    // A line end in a value would start an entry of its own.
    std::string stored{value.substr(0, LONGEST_PRINTER_NAME)};
    std::ranges::replace_if(
        stored, [](unsigned char character) { return character < ' '; }, '?');

    // Working on a copy leaves the database as it was when the file cannot be replaced.
    line_list lines = database.lines;
    const auto old_entry = find_entry(lines, "device", key);
    const bool is_new = old_entry == lines.end();
    // erase() returns the place after the removed line, so a changed entry stays where it was. A
    // new one goes directly below the header.
    const auto place = is_new ? find_section(lines, "device") + 1 : lines.erase(old_entry);
    lines.insert(place, std::string{key} + '=' + stored);

    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + '\n';
    if (!replace_file(database.path, bytes))
        return db_write_result::failed;
    database.lines = std::move(lines);
    // A new entry is reported as new even when its value had to be cut or cleaned.
    if (is_new)
        return db_write_result::entry_new;
    return stored == value ? db_write_result::written : db_write_result::corrected;
}

} // namespace

bool printer_database::has_section(std::string_view section) const
{
    return find_section(lines, section) != lines.end();
}

std::optional<std::string> printer_database::value(std::string_view section, std::string_view key) const
{
    const auto entry = find_entry(lines, section, key);
    // "maker=" gives an empty string, while a missing entry gives no value; callers can tell the
    // two apart.
    return entry == lines.end() ? std::nullopt : std::optional{entry->substr(key.size() + 1)};
}

bool printer_kit_db_open(printer_database& database, std::string_view path)
{
    database = {std::string{path}, read_text_lines(path).value_or(line_list{})};
    std::ranges::for_each(database.lines, trim_trailing_blanks);
    // A file without the signature is treated like one that could not be read, so no setter will
    // overwrite it.
    if (!database.lines.empty() && database.lines[0] != SIGNATURE)
        database.lines.clear();
    return !database.lines.empty();
}

bool printer_kit_db_select_device(const printer_database& database)
{
    return database.has_section("device");
}

db_write_result printer_kit_db_set_maker(printer_database& database, std::string_view name)
{
    return set_device_value(database, "maker", name);
}

db_write_result printer_kit_db_set_printer(printer_database& database, std::string_view name)
{
    return set_device_value(database, "printer", name);
}

db_write_result printer_kit_db_set_port(printer_database& database, int port)
{
    return set_device_value(database, "port", std::to_string(port));
}

bool printer_kit_db_close(printer_database& database)
{
    const bool was_open = !database.lines.empty();
    database = {};
    return was_open;
}
