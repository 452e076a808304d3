// Whole files, read and written under DOS names (see paths.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool file_exists(std::string_view path);
bool delete_file(std::string_view path);

// None when the file cannot be opened or cannot be read to its end.
std::optional<std::string> read_file(std::string_view path);

// Text mode: CR LF and LF both end a line, and Ctrl-Z ends the file. The lines come without their ends.
// At most `longest` characters are read at a time; the rest of a longer line counts as the next line.
std::optional<std::vector<std::string>> read_text_lines(std::string_view path,
                                                        std::size_t longest = std::string::npos);

// Whatever goes wrong, and whenever the program is killed, the file holds its old bytes or the new ones.
// It keeps its name and permissions; a read-only file is refused.
[[nodiscard]] bool replace_file(std::string_view path, std::string_view bytes);

// For files that belong together: all are checked and written out before the first takes its place. Gives the
// path of the one that failed, if any.
[[nodiscard]] std::optional<std::string>
replace_files(const std::map<std::string, std::string>& bytes_by_path);

// Like replace_file, but fails rather than touch a file that exists.
[[nodiscard]] bool create_new_file(std::string_view path, std::string_view bytes);
