// A test's own temporary directory, current while the test runs, and its own environment.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class scratch_test : public testing::Test {
protected:
    scratch_test();
    ~scratch_test() override;

    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
    std::string previous_directory_;
    std::vector<std::string> previous_environment_;
};

// These go to the disk directly, so that they can check the platform layer.
void write_bytes(const std::string& path, std::string_view bytes);
std::string bytes_of(const std::string& path);
// Sorted; none when there is no such directory.
std::vector<std::string> files_in(const std::string& directory);
void make_read_only(const std::string& path);
// An executable shell script.
void write_script(const std::string& path, const std::string& body);

struct command_result {
    int exit_code;
    std::string output; // standard error too
};

command_result shell(const std::string& command);
std::string shell_quoted(std::string_view word);

// The path of a built program.
std::string program_path(const std::string& name);

// While it lives, a write fails once its file has that many bytes, as on a full disk.
class disk_full_after {
public:
    explicit disk_full_after(std::size_t bytes);
    disk_full_after(const disk_full_after&) = delete;
    disk_full_after& operator=(const disk_full_after&) = delete;
    ~disk_full_after();
};

// While it lives, permissions hold even when root runs the tests.
class without_root_rights {
public:
    without_root_rights();
    without_root_rights(const without_root_rights&) = delete;
    without_root_rights& operator=(const without_root_rights&) = delete;
    ~without_root_rights();
};
