/*
 * Finds the executable for a DOS program name, then either puts it in place of this process or
 * runs it as a child and waits. The free functions at the end pass their calls to the loader that
 * loader() picks. linux_loader looks a program up before it touches the terminal, so a name that
 * is not found leaves the terminal alone. Output files are opened in the parent and handed to the
 * child as descriptors.
 */
#include "platform/dos/programs.h"

#include "platform/console_kit/terminal_session.h"
#include "platform/dos/paths.h"
#include "platform/dos/processes.h"
#include "platform/support/descriptor.h"
#include "platform/support/ignored_signal.h"
#include "platform/support/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>

namespace {

std::optional<std::string> find_program(const program_call& call)
{
    // Lowering the case first lets one test catch the ending however it was written: "BWL245.EXE"
    // becomes "bwl245".
    std::string name = lower_cased(call.file);
    if (name.ends_with(".exe"))
        name.resize(name.size() - 4);
    if (std::string here = host_path("./" + name); is_executable_file(here))
        return here;
    if (std::string beside = program_directory() + '/' + name; is_executable_file(beside))
        return beside;
    return call.search_path ? find_on_path(name) : std::nullopt;
}

// What cannot go to its file goes nowhere, and never onto the screen.
descriptor open_redirection(const std::string& file)
{
    if (file.empty())
        return descriptor{};
    if (upper_cased(file) != "NUL")
        if (descriptor opened{open(host_path(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)})
            return opened;
    return descriptor{open("/dev/null", O_WRONLY | O_CLOEXEC)};
}

// Ctrl-C reaches parent and child alike. The child decides: only when it dies of it does the parent hear.
int wait_for(pid_t child)
{
    int status = 0;
    {
        // SIGINT is ignored only inside this block. The raise below has to stay outside it, or
        // that signal would be ignored too.
        const ignored_signal interrupt{SIGINT};
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT)
        raise(SIGINT);
    // A child killed by signal 9 gives 137, as a shell would report it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class linux_loader final : public program_loader {
public:
    void overlay(const program_call& call) override
    {
        if (const std::optional<std::string> path = find_program(call)) {
            // A successful replacement discards this process's memory, so buffered output has to
            // be written out first.
            std::fflush(nullptr);
            const terminal_hand_over hand_over;
            replace_process(*path, call.arguments);
        }
    }

    int run(const program_call& call) override
    {
        const std::optional<std::string> path = find_program(call);
        if (!path)
            return PROGRAM_NOT_STARTED;
        terminal_lend_to_child();
        const descriptor output = open_redirection(call.output_file);
        const descriptor error = open_redirection(call.error_file);
        const std::optional<pid_t> child =
            start_process(*path, call.arguments, {.output = output.number(), .error = error.number()},
                          process_group::shared);
        return child ? wait_for(*child) : PROGRAM_NOT_STARTED;
    }

    void end(int exit_code) override { std::exit(exit_code); }
};

program_loader& loader()
{
    static linux_loader real;
    // The pointer is read at each call, so a loader set later takes over from the next call on.
    return dos_program_loader ? *dos_program_loader : real;
}

} // namespace

void overlay_program(std::string_view file, std::vector<std::string> arguments)
{
    loader().overlay({.file = std::string{file}, .arguments = std::move(arguments)});
}

int run_program(const program_call& call)
{
    return loader().run(call);
}

void end_program(int exit_code)
{
    loader().end(exit_code);
    // Reached only when another loader's end() returns; the function must not return even then.
    std::abort();
}
