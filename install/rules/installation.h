// What is put where: the archives and the batch files.
#pragma once

#include <cstdint>
#include <string>

constexpr std::uint64_t BYTES_NEEDED = 1500000;

struct install_target {
    char drive = 'C';
    std::string directory = "BWL";

    std::string path() const;
    std::string printer_database() const;
};

// False when it neither exists nor can be made.
bool make_target_directory(const install_target& target);

// Unpacks every archive of the current directory, then makes the target current and writes the batch
// files. Gives a line, with a line end before it, for each thing that failed.
std::string install_files(const install_target& target);
