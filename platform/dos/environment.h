// The program's environment, and what DOS tells it of the machine.
#pragma once

#include <optional>
#include <string>
#include <vector>

// None for a variable that is unset or empty; DOS does not tell the two apart.
std::optional<std::string> get_variable(const std::string& name);
// An empty value removes the variable.
void set_variable(const std::string& name, const std::string& value);

// The words after the program's name.
std::vector<std::string> command_arguments(int argc, char** argv);

// Tests shrink it.
inline int conventional_memory_kilobytes = 640;
