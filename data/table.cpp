/*
 * Cuts tab-separated text into rows and lets a caller read the columns of a row one after another,
 * with a check on each. table_rows finds the lines that hold data, and the constructor splits a
 * line into columns without their quotes. A reading takes the next column and notes a fault
 * instead of stopping. Columns must be read in the order of the source, and fault() asked for
 * last, since it also refuses any left over.
 */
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
    // from_chars stops at the first character it cannot use, so without the test on `end`, 12x
    // would pass as 12.
    return error == std::errc{} && end == text.data() + text.size();
}

// A spreadsheet may put a column in quotes, and then doubles those in it. Any other quote is part of the
// text.
std::string unquoted(const std::string& column)
{
    if (column.size() < 2 || !column.starts_with('"') || !column.ends_with('"'))
        return column;
    std::string text;
    for (std::size_t i = 1; i + 1 < column.size(); ++i) {
        // A quote inside must be followed by a second one, which is skipped. "a ""b""" becomes a
        // "b", while "a" or "b" has a single quote inside and is returned whole.
        if (column[i] == '"' && column[++i] != '"')
            return column;
        text += column[i];
    }
    return text;
}

bool leaves_quote_open(const std::string& column)
{
    // Doubled quotes come in pairs, so a complete quoted column has an even number. An odd number
    // means that the column went on past a tab or a line end, where it has been cut.
    return column.starts_with('"') && std::ranges::count(column, '"') % 2 != 0;
}

// Takes the first line off `text`. CR LF, LF and CR all end one.
std::string_view take_line(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // CR LF must go as one, or it would count as two lines and the numbers in later places would
    // be wrong.
    if (!text.empty())
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return line;
}

} // namespace

table_row::table_row(std::string place, std::string_view line) : place_{std::move(place)}
{
    for (const std::string& column : split(without_trailing(line, "\t "), '\t')) {
        if (leaves_quote_open(column))
            refuse("a quote is not closed; a column cannot hold a tab or a line break");
        columns_.push_back(unquoted(column));
    }
    // Spreadsheets fill short rows with empty columns.
    while (!columns_.empty() && without_trailing(columns_.back()).empty())
        columns_.pop_back();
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
    // A column of nothing but blanks counts as missing too.
    if (without_trailing(column).empty())
        refuse(std::string{what} + " is missing");
    return column;
}

std::string table_row::choice(std::string_view what, std::string_view choices)
{
    std::string column = next_column();
    // The match is exact, capitals included: c is refused where the choices are C and D.
    if (const std::vector<std::string> allowed = split_words(choices);
        std::ranges::count(allowed, column) == 0)
        refuse(std::string{what} + " must be one of " + std::string{choices});
    return column;
}

double table_row::figure(std::string_view what, double most)
{
    double number = 0;
    // Written as a negated range so that NaN, which from_chars accepts, is refused: both
    // comparisons are false for it.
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
    // At the end of the row next_ stays where it is, so further readings also get an empty column.
    return has_more() ? columns_[next_++] : "";
}

std::vector<table_row> table_rows(const std::string& file_name, std::string_view text)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    text = without_trailing(text, "\x1a"); // a DOS editor's end of file

    std::vector<table_row> rows;
    // Counts comments and empty lines as well, so that a place agrees with the line number in an
    // editor.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = take_line(text);
        table_row row{formatted("%s:%d", file_name.c_str(), number), line};
        // A spreadsheet may have put a comment in quotes, hence the second form. A fault found
        // while splitting a comment line is dropped along with its row.
        if (row.has_more() && !line.starts_with('#') && !line.starts_with("\"#"))
            rows.push_back(std::move(row));
    }
    return rows;
}
