// The command interpreter. It knows `cls`, `del`, `set`, a program with its words, `> file`, and batch
// files of such lines. No shell is involved, so no character has any further meaning.
#pragma once

#include <string>
#include <string_view>

// 0 for success; a program's exit code, or PROGRAM_NOT_STARTED. A program's standard error goes into
// `error_file` when one is named.
int run_command(std::string_view line, const std::string& error_file = {});

// Replacing leaves no process behind that would only wait, and could be killed apart from the program.
enum class last_program { runs_as_child, replaces_caller };

// The status of the last line, or PROGRAM_NOT_STARTED when the file cannot be read.
int run_batch_file(std::string_view path, last_program mode);
