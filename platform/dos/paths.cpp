/*
 * Translates DOS paths to Linux ones and answers questions about drives and directories. Drive
 * letters are kept in environment variables, which `drive_directory` looks up and `host_path` puts
 * in front of the rest of a path. The functions here that take a path to a directory pass it
 * through `host_path` first, so they accept either style.
 */
#include "platform/dos/paths.h"

#include "platform/dos/environment.h"
#include "platform/support/text.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr char DEFAULT_DRIVE = 'C';

std::string drive_variable(char letter)
{
    return std::string{"DRIVE_"} + static_cast<char>(to_upper(letter));
}

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

struct listing_closer {
    void operator()(DIR* listing) const { closedir(listing); }
};

// `directory` is empty or ends with a slash.
std::string name_on_disk(const std::string& directory, const std::string& name)
{
    // The exact spelling wins when several names differ only in case. Otherwise the first match in
    // the listing is taken, and a name without a match is kept, so that a new file can be named.
    if (exists(directory + name))
        return name;
    const std::unique_ptr<DIR, listing_closer> listing{opendir(directory.empty() ? "." : directory.c_str())};
    const std::string wanted = upper_cased(name);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr)
        if (upper_cased(entry->d_name) == wanted)
            return entry->d_name;
    return name;
}

} // namespace

// With DRIVE_C as `/home/u` and a directory `DATA` in it, `c:\data\new.txt` becomes
// `/home/u/DATA/new.txt`. A path that starts with a backslash is on drive C, and `c:x` counts from
// the drive's directory, as there is no current directory for each drive.
std::string host_path(std::string_view path)
{
    std::string result;
    const bool has_drive = path.size() >= 2 && is_letter(path[0]) && path[1] == ':';
    if (has_drive || path.starts_with('\\')) {
        const std::optional<std::string> root = drive_directory(has_drive ? path[0] : DEFAULT_DRIVE);
        if (!root)
            return {};
        result = *root;
        path.remove_prefix(has_drive ? 2 : 0);
    } else if (exists(std::string{path})) {
        // A path that exists as written is left alone, even if its name contains a backslash.
        return std::string{path};
    } else if (path.starts_with('/')) {
        result = "/";
    }

    std::string rest{path};
    std::ranges::replace(rest, '\\', '/');
    for (const std::string& part : split(rest, '/')) {
        // Leading, doubled and trailing slashes leave empty parts.
        if (part.empty())
            continue;
        // No slash is put before the first part of a relative path, which would make it absolute.
        if (!result.empty() && !result.ends_with('/'))
            result += '/';
        result += name_on_disk(result, part);
    }
    return result;
}

std::optional<std::string> drive_directory(char letter)
{
    if (!is_letter(letter))
        return std::nullopt;
    if (std::optional<std::string> named = get_variable(drive_variable(letter)))
        return named;
    return to_upper(letter) == DEFAULT_DRIVE ? get_variable("HOME") : std::nullopt;
}

void default_drive(char letter, const std::string& directory)
{
    if (!get_variable(drive_variable(letter)))
        set_variable(drive_variable(letter), directory);
}

std::optional<std::uint64_t> drive_free_bytes(char letter)
{
    const std::optional<std::string> directory = drive_directory(letter);
    struct statvfs disk {};
    if (!directory || !is_directory(*directory) || statvfs(directory->c_str(), &disk) != 0)
        return std::nullopt;
    // Counts the blocks open to ordinary users, in units of `f_frsize`, widened before
    // multiplying.
    return std::uint64_t{disk.f_bavail} * disk.f_frsize;
}

std::string current_directory()
{
    std::string path(PATH_MAX, '\0');
    return getcwd(path.data(), path.size()) ? std::string{up_to_nul(path)} : ".";
}

bool change_directory(std::string_view path)
{
    // Must come before `chdir`, while the old directory is still current: in `/work`, a DRIVE_D of
    // `data` becomes `/work/data`.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (const auto named = get_variable(drive_variable(letter)); named && !named->starts_with('/'))
            set_variable(drive_variable(letter), current_directory() + '/' + *named);
    return chdir(host_path(path).c_str()) == 0;
}

bool make_directory(std::string_view path)
{
    return mkdir(host_path(path).c_str(), 0777) == 0;
}

bool is_directory(std::string_view path)
{
    struct stat status {};
    return stat(host_path(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string program_file()
{
    std::string path(PATH_MAX, '\0');
    // `readlink` writes no terminator, so its count sets the length; its -1 on failure becomes an
    // empty path.
    path.resize(std::max<ssize_t>(readlink("/proc/self/exe", path.data(), path.size()), 0));
    return path;
}

std::string program_directory()
{
    return parent_directory(program_file());
}

std::string parent_directory(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // Keeps at least one character, so `/a` gives `/` and not an empty string.
    return slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
}
