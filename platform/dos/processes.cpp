/*
 * Finds programs and starts them, either as a child with chosen streams and process group or in
 * place of this process. Both ways hand over the current environment, so variables set earlier
 * reach the new program. Waiting for a child is left to the caller, who gets its process id.
 */
#include "platform/dos/processes.h"

#include "platform/dos/environment.h"
#include "platform/support/text.h"

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The pointers lead into the strings of `arguments`, which must outlive the call that uses them.
// The null at the end is how the system finds the end of the list.
std::vector<char*> argument_vector(const std::vector<std::string>& arguments)
{
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool is_executable_file(const std::string& path)
{
    struct stat status {};
    // Directories can carry execute permission too, hence the test for a regular file.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> find_on_path(const std::string& name)
{
    // A name with a slash is a path already and is not searched for. Empty entries in PATH are
    // skipped, not read as the current directory.
    if (name.find('/') != std::string::npos)
        return is_executable_file(name) ? std::optional{name} : std::nullopt;
    for (const std::string& directory : split(get_variable("PATH").value_or("/usr/bin:/bin"), ':'))
        if (std::string path = directory + '/'; !directory.empty() && is_executable_file(path += name))
            return path;
    return std::nullopt;
}

std::optional<pid_t> start_process(const std::string& path, const std::vector<std::string>& arguments,
                                   const child_streams& streams, process_group group)
{
    std::signal(SIGCHLD, SIG_DFL); // were it inherited as ignored, no exit code would ever arrive

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int standard_stream = STDIN_FILENO;
    // The order matches descriptors 0, 1 and 2. A negative number leaves that stream inherited,
    // but the count still moves on.
    for (const int file : {streams.input, streams.output, streams.error}) {
        if (file >= 0)
            posix_spawn_file_actions_adddup2(&actions, file, standard_stream);
        ++standard_stream;
    }

    // The child starts with a clean slate, whatever this program blocks or ignores just now.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    const int new_group = group == process_group::its_own ? POSIX_SPAWN_SETPGROUP : 0;
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | new_group);

    pid_t child = 0;
    // `posix_spawn` returns its error number and does not report through a -1.
    const int error =
        posix_spawn(&child, path.c_str(), &actions, &attributes, argument_vector(arguments).data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional{child} : std::nullopt;
}

void replace_process(const std::string& path, const std::vector<std::string>& arguments)
{
    // Returns only on failure, with this process still running, so the caller must handle what
    // follows.
    execv(path.c_str(), argument_vector(arguments).data());
}
