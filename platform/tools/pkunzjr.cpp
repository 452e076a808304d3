// pkunzjr -o ARCHIVE DIRECTORY: unpacks ARCHIVE.zip over what the directory holds, by way of unzip.
// Every message goes to standard output, which the installer discards.

#include "platform/dos/environment.h"
#include "platform/dos/paths.h"
#include "platform/dos/programs.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

int unzip(std::vector<std::string> arguments)
{
    // No options from the user's environment, and no question for a password, which nobody would see.
    set_variable("UNZIP", "");
    set_variable("UNZIPOPT", "");
    arguments.insert(arguments.begin(), {"unzip", "-P", ""});
    return run_program({.file = "unzip", .arguments = arguments, .search_path = true});
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = command_arguments(argc, argv);
    if (arguments.size() != 3 || arguments[0] != "-o" || !is_directory(arguments[2])) {
        std::puts("usage: pkunzjr -o ARCHIVE DIRECTORY");
        return EXIT_FAILURE;
    }
    // unzip would otherwise write on the installer's screen, and ask its questions of the user's keys.
    dup2(STDOUT_FILENO, STDERR_FILENO);
    if (!std::freopen("/dev/null", "r", stdin))
        return EXIT_FAILURE;

    // Tested first, so that a damaged archive does not replace a good file.
    const std::string archive = host_path("./" + arguments[1] + ".zip");
    int status = unzip({"-tq", archive});
    if (status == 0)
        status = unzip({"-oq", archive, "-d", host_path(arguments[2])});
    if (status == PROGRAM_NOT_STARTED)
        std::puts("pkunzjr: unzip is not installed");
    return status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
