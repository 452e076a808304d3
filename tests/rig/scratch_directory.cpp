/*
 * Gives a test a fresh current directory and a trimmed environment, and puts both back when the
 * test object goes. The helpers work on files and run shell commands relative to that directory.
 * The size limit and the change of user apply to the whole process, so commands started meanwhile
 * inherit them.
 */
#include "tests/rig/scratch_directory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void limit_file_size(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A soft limit may not exceed the hard one, so RLIM_INFINITY comes out as the hard limit. That
    // one is left alone, which lets the soft limit rise again.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

scratch_test::scratch_test()
    : directory_{fs::temp_directory_path() / "plenda-XXXXXX"}, previous_directory_{fs::current_path()}
{
    // mkdtemp fills in the X's in place; canonical resolves links, so that the path is the one the
    // current directory reports.
    directory_ = fs::canonical(mkdtemp(directory_.data()));
    fs::current_path(directory_);
    for (char** variable = environ; *variable; ++variable)
        previous_environment_.emplace_back(*variable);
    for (const char* name : {"SL_PDB", "LPT1", "LPT2", "LPT3", "DRIVE_A", "DRIVE_C", "DRIVE_D", "TMUX"})
        unsetenv(name);
    setenv("HOME", directory_.c_str(), 1);
}

scratch_test::~scratch_test()
{
    clearenv();
    for (const std::string& variable : previous_environment_) {
        // Splits at the first sign only: A=b=c is A with the value b=c.
        const std::size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
    // A destructor must not throw, so a failed clean-up goes unreported.
    std::error_code ignored;
    fs::current_path(previous_directory_, ignored);
    fs::remove_all(directory_, ignored);
}

void write_bytes(const std::string& path, std::string_view bytes)
{
    std::ofstream{path, std::ios::binary} << bytes;
}

std::string bytes_of(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return bytes.str();
}

std::vector<std::string> files_in(const std::string& directory)
{
    std::vector<std::string> names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator{directory, missing})
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void make_read_only(const std::string& path)
{
    fs::permissions(path, fs::perms::owner_read);
}

void write_script(const std::string& path, const std::string& body)
{
    write_bytes(path, "#!/bin/sh\n" + body + '\n');
    fs::permissions(path, fs::perms::owner_all);
}

command_result shell(const std::string& command)
{
    // The braces extend the redirections to a whole list such as a; b, and the line break ends a
    // command that has no semicolon.
    FILE* pipe = popen(("{ " + command + "\n} 2>&1 </dev/null").c_str(), "r");
    std::string output;
    // An int keeps the byte FF apart from EOF.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(byte);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

std::string shell_quoted(std::string_view word)
{
    std::string quoted = "'";
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    for (const char character : word)
        quoted += character == '\'' ? std::string{"'\\''"} : std::string{character};
    return quoted + '\'';
}

std::string program_path(const std::string& name)
{
    return PLENDA_BIN_DIR "/" + name;
}

disk_full_after::disk_full_after(std::size_t bytes)
{
    limit_file_size(bytes);
}

disk_full_after::~disk_full_after()
{
    limit_file_size(RLIM_INFINITY);
}

without_root_rights::without_root_rights()
{
    constexpr uid_t NOBODY = 65534;
    // Only the effective user changes. The real one stays root, which is what lets the destructor
    // go back.
    EXPECT_TRUE(getuid() != 0 || seteuid(NOBODY) == 0);
}

without_root_rights::~without_root_rights()
{
    EXPECT_EQ(seteuid(getuid()), 0);
    prctl(PR_SET_DUMPABLE, 1); // a change of user clears it, and the leak checker needs it
}
