/*
 * Reads and changes the process environment, treating an empty value as no variable, and turns
 * `argv` into strings.
 */
#include "platform/dos/environment.h"

#include <algorithm>
#include <cstdlib>

std::optional<std::string> get_variable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value || *value == '\0')
        return std::nullopt;
    return value;
}

void set_variable(const std::string& name, const std::string& value)
{
    if (value.empty())
        unsetenv(name.c_str());
    else
        setenv(name.c_str(), value.c_str(), 1);
}

std::vector<std::string> command_arguments(int argc, char** argv)
{
    // With an `argc` of 0 both ends coincide and the list is empty.
    return {argv + std::min(argc, 1), argv + argc};
}
