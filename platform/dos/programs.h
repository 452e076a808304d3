// Loading programs. "BWL245.exe" means the executable bwl245 in the current directory, else beside the
// running program. Lists of arguments begin with argument 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The status of a program that could not be started, and the exit code that DOS makes of it.
constexpr int PROGRAM_NOT_STARTED = -1;
constexpr int EXIT_CODE_FAILED = 255;

struct program_call {
    std::string file;
    std::vector<std::string> arguments;
    bool search_path = false;
    std::string output_file; // takes standard output when set; may be "NUL"
    std::string error_file;  // likewise for standard error
};

// Overlay mode: the program takes this one's place. Returns only when it cannot be loaded.
void overlay_program(std::string_view file, std::vector<std::string> arguments);
// Wait mode. The child's exit code, or PROGRAM_NOT_STARTED.
int run_program(const program_call& call);
[[noreturn]] void end_program(int exit_code);

// What does the loading: Linux, or a test's stand-in for it.
class program_loader {
public:
    virtual ~program_loader() = default;
    virtual void overlay(const program_call& call) = 0;
    virtual int run(const program_call& call) = 0;
    virtual void end(int exit_code) = 0;
};

// Null for Linux.
inline program_loader* dos_program_loader = nullptr;
