// The catalogue's source: tab-separated text in which '#' starts a comment line, as an editor or a
// spreadsheet saves it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads a row's columns in order, checking each. The first fault is kept, and later readings are harmless.
class table_row {
public:
    table_row(std::string place, std::string_view line);

    // A column that the row lacks is empty.
    std::string optional_text(std::string_view what, int longest);
    std::string text(std::string_view what, int longest);
    // `choices` are separated by blanks.
    std::string choice(std::string_view what, std::string_view choices);
    double figure(std::string_view what, double most);
    int whole_number(std::string_view what, int least, int most);

    // "file:line"
    const std::string& place() const { return place_; }
    bool has_more() const { return next_ < columns_.size(); }
    void refuse(const std::string& reason);
    // "file:line: reason", or empty for a good row. Columns left unread are a fault.
    std::string fault();

private:
    std::string next_column();

    std::string place_;
    std::vector<std::string> columns_;
    std::size_t next_ = 0;
    std::string fault_;
};

std::vector<table_row> table_rows(const std::string& file_name, std::string_view text);
