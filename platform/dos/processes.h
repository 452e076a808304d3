// Linux processes, for the parts of the platform layer that start one.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Descriptors that take the place of a child's standard streams; -1 leaves it the parent's.
struct child_streams {
    int input = -1;
    int output = -1;
    int error = -1;
};

// A group of its own is out of reach of the terminal's Ctrl-C, and can be ended as a whole.
enum class process_group { shared, its_own };

bool is_executable_file(const std::string& path);
// A name with a slash is taken as it is; any other is looked for along PATH.
std::optional<std::string> find_on_path(const std::string& name);

// `arguments` begins with argument 0.
std::optional<pid_t> start_process(const std::string& path, const std::vector<std::string>& arguments,
                                   const child_streams& streams, process_group group);
// Returns only when the program cannot be loaded.
void replace_process(const std::string& path, const std::vector<std::string>& arguments);
