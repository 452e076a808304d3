// Installed as bwl, b and tutor: runs the batch file of its own name in its own directory, from anywhere.

#include "platform/dos/files.h"
#include "platform/dos/interpreter.h"
#include "platform/dos/paths.h"
#include "platform/dos/programs.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The suite is installed directly under a drive's root. So the drive that the batch file names is the
// directory above this one, even where the variable that said so at the installation is no longer set.
void recall_own_drive(const std::string& batch_file)
{
    const std::string lines = read_file(batch_file).value_or("");
    const std::size_t colon = lines.find(":\\", 1);
    if (colon == std::string::npos)
        return;
    const std::string named = lines.substr(colon - 1, lines.find('\\', colon + 2) - colon + 1);
    const bool leads_here = change_directory(named) && current_directory() == program_directory();
    if (!leads_here)
        default_drive(named[0], parent_directory(program_directory()));
}

} // namespace

int main()
{
    const std::string batch_file = program_file() + ".bat";
    recall_own_drive(batch_file);
    const int status = change_directory(program_directory())
                           ? run_batch_file(batch_file, last_program::replaces_caller)
                           : PROGRAM_NOT_STARTED;
    if (status != PROGRAM_NOT_STARTED)
        return status;
    std::fprintf(stderr, "%s or the program that it starts is missing\n", batch_file.c_str());
    return EXIT_FAILURE;
}
