#include "data/table.h"

#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <algorithm>
#include <charconv>

namespace {

template <typename Number>
bool parse(const std::string& text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

} // namespace

// Spreadsheets fill short rows with tabs.
table_row::table_row(std::string place, std::string_view line)
    : place_{std::move(place)}, columns_{split(without_trailing(line, "\t "), '\t')}
{
}

std::string table_row::optional_text(std::string_view what, int longest)
{
    std::string column = next_column();
    if (!std::ranges::all_of(column, is_printable))
        refuse(std::string{what} + " has a character that is not plain ASCII");
    else if (length_of(column) > longest)
        refuse(std::string{what} + formatted(" is longer than %d characters", longest));
    return column;
}

std::string table_row::text(std::string_view what, int longest)
{
    std::string column = optional_text(what, longest);
    if (without_trailing(column).empty())
        refuse(std::string{what} + " is missing");
    return column;
}

std::string table_row::choice(std::string_view what, std::string_view choices)
{
    std::string column = next_column();
    if (const std::vector<std::string> allowed = split_words(choices);
        std::ranges::count(allowed, column) == 0)
        refuse(std::string{what} + " must be one of " + std::string{choices});
    return column;
}

double table_row::figure(std::string_view what, double most)
{
    double number = 0;
    if (!parse(next_column(), number) || !(number >= 0 && number <= most))
        refuse(std::string{what} + formatted(" must be a number from 0 to %.2f", most));
    return number;
}

int table_row::whole_number(std::string_view what, int least, int most)
{
    int number = 0;
    if (!parse(next_column(), number) || number < least || number > most)
        refuse(std::string{what} + formatted(" must be a whole number from %d to %d", least, most));
    return number;
}

void table_row::refuse(const std::string& reason)
{
    if (fault_.empty())
        fault_ = place_ + ": " + reason;
}

std::string table_row::fault()
{
    if (has_more())
        refuse("there are too many columns");
    return fault_;
}

std::string table_row::next_column()
{
    return has_more() ? columns_[next_++] : "";
}

std::vector<table_row> table_rows(const std::string& file_name, const std::vector<std::string>& lines)
{
    std::vector<table_row> rows;
    int number = 0;
    for (const std::string& line : lines) {
        ++number;
        if (!line.starts_with('#') && !without_trailing(line, "\t ").empty())
            rows.emplace_back(formatted("%s:%d", file_name.c_str(), number), line);
    }
    return rows;
}
