/*
 * Runs command lines, alone or from a batch file, by splitting them into words and matching the
 * first against the built-in verbs. Whatever is no verb is started as a program, in a child or in
 * place of this process. Both entry points go through `interpret`, which returns the status.
 */
#include "platform/dos/interpreter.h"

#include "platform/console_kit/terminal_session.h"
#include "platform/dos/environment.h"
#include "platform/dos/files.h"
#include "platform/dos/programs.h"
#include "platform/support/text.h"

namespace {

constexpr int COMMAND_FAILED = 1;

// The name must be one word, but the value is taken as it stands: ` path=a b` sets PATH to `a b`,
// and ` path=` removes it.
int set_command(std::string_view assignment)
{
    const std::size_t equals = assignment.find('=');
    const std::vector<std::string> name = split_words(assignment.substr(0, equals));
    if (equals == std::string_view::npos || name.size() != 1)
        return COMMAND_FAILED;
    set_variable(upper_cased(name[0]), std::string{assignment.substr(equals + 1)});
    return 0;
}

int interpret(std::string_view line, const std::string& error_file, last_program mode)
{
    const std::size_t arrow = line.find('>');
    const std::string_view command = line.substr(0, arrow);
    const std::vector<std::string> words = split_words(command);
    if (words.empty())
        return 0;

    const std::string verb = lower_cased(words[0]);
    if (verb == "cls") {
        terminal_clear_for_lines();
        return 0;
    }
    if (verb == "del")
        return words.size() == 2 && delete_file(words[1]) ? 0 : COMMAND_FAILED;
    if (verb == "set")
        return set_command(command.substr(command.find(words[0]) + verb.size()));

    program_call call{.file = words[0], .arguments = words, .search_path = true, .error_file = error_file};
    // Output to a file needs the child's call, so a line with `>` never replaces the caller.
    // Should `overlay_program` return, the line still runs as a child.
    if (arrow != std::string_view::npos)
        call.output_file = join_words(split_words(line.substr(arrow + 1)));
    else if (mode == last_program::replaces_caller)
        overlay_program(words[0], words);
    return run_program(call);
}

} // namespace

int run_command(std::string_view line, const std::string& error_file)
{
    return interpret(line, error_file, last_program::runs_as_child);
}

int run_batch_file(std::string_view path, last_program mode)
{
    auto lines = read_text_lines(path);
    if (!lines)
        return PROGRAM_NOT_STARTED;
    // Blank lines go first, so that `mode` reaches the last line that does something. A failing
    // line does not stop those after it.
    std::erase_if(*lines, [](const std::string& line) { return without_trailing(line).empty(); });
    int status = 0;
    for (const std::string& line : *lines)
        status = interpret(line, {}, &line == &lines->back() ? mode : last_program::runs_as_child);
    return status;
}
