// Today's date, which a file in the current directory can override, and the months' names.
#pragma once

#include <string>
#include <string_view>

struct short_date {
    int year; // less 1900
    int month;
    int day;
};

// Nothing checks the override file's values, and a line that it lacks counts as 0.
short_date get_today();

// January's for a number that is no month.
const char* month_abbrev(int month);
const char* month_name(int month);

// The first byte of the marker file: -1 when it is empty, 0 when there is none.
int read_extension_marker();
// "ZEV", the role word, and ".RDX" when the marker is not 0, else ".KPL".
std::string make_data_file_name(std::string_view role);
