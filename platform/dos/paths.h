// Drives, and finding the Linux path behind a DOS name.
//
// DRIVE_C, DRIVE_D, ... name the directory behind a letter. C defaults to the home directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Takes a DOS path or a Linux one. Each part keeps the case that it has on the disk, or that it is given
// when it does not exist. Empty, which names no file, for a path on a drive that does not exist.
std::string host_path(std::string_view path);

std::optional<std::string> drive_directory(char letter);
// Gives a letter its directory unless the user has named one. Programs started later inherit it.
void default_drive(char letter, const std::string& directory);
// None for a drive that does not exist.
std::optional<std::uint64_t> drive_free_bytes(char letter);

std::string current_directory();
// A drive whose directory is named by a relative path stays where it was.
bool change_directory(std::string_view path);
bool make_directory(std::string_view path);
bool is_directory(std::string_view path);

// The running program's own file, and the directory that holds it.
std::string program_file();
std::string program_directory();
// The path up to its last slash; "." for a bare name.
std::string parent_directory(const std::string& path);
