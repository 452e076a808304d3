/*
 * Unpacks the archives into the target directory and writes the batch files that start the
 * programs. install_files ties the steps together and collects their failure texts in one string,
 * empty when nothing failed. The current directory carries state between the steps: it is the
 * source while unpacking and the target while the batch files are written.
 */
#include "install/rules/installation.h"

#include "platform/dos/files.h"
#include "platform/dos/interpreter.h"
#include "platform/dos/paths.h"
#include "platform/support/formatted.h"

namespace {

constexpr const char* ARCHIVE_NAMES[]{
    "sl_test", "bwlprt", "zevdprod", "zevdcat",  "zevdtext", "zevsad1", "zevsad2", "zevsad3", "zevsad4",
    "bwl245",  "bwl247", "bwlmain",  "zevdcomp", "bwl244",   "bwlsave", "bwl2",    "rtdemo2",
};

std::string extract_archives(const install_target& target)
{
    std::string failures;
    // A failed archive does not stop the loop, so one run reports them all.
    for (const char* name : ARCHIVE_NAMES)
        if (run_command(formatted("pkunzjr -o %s %s\\ > NUL", name, target.path().c_str())) != 0)
            failures += formatted("\nCould not unpack %s.zip.", name);
    if (!failures.empty())
        failures += "\nUnpacking needs the whole archive here, unzip, and 3 MB of writable space.";
    return failures;
}

std::string write_batch_files(const install_target& target)
{
    const std::string set_database = "set sl_pdb=" + target.printer_database() + "\r\n";
    // The word bwl in b.bat makes the main menu start the advisor at once.
    const std::pair<const char*, std::string> files[]{
        {"bwl.bat", set_database + "bwlmain\r\n"},
        {"b.bat", set_database + "bwlmain bwl\r\n"},
        {"tutor.bat", "rtdemo2 bwl2\r\n"},
    };
    std::string failures;
    for (const auto& [name, lines] : files)
        if (!replace_file(name, lines))
            failures += formatted("\nCould not write %s.", name);
    return failures;
}

} // namespace

std::string install_target::path() const
{
    // The defaults give C:\BWL, with no backslash at the end.
    return formatted("%c:\\%s", drive, directory.c_str());
}

std::string install_target::printer_database() const
{
    return path() + "\\bwlprt.pdb";
}

bool make_target_directory(const install_target& target)
{
    return is_directory(target.path()) || make_directory(target.path());
}

std::string install_files(const install_target& target)
{
    const std::string failures = extract_archives(target);
    // The names of the batch files are relative. Going on after a failed change would write them
    // into the source directory.
    if (!change_directory(target.path()))
        return failures + "\nCould not enter " + target.path() + '.';
    return failures + write_batch_files(target);
}
