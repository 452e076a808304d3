#include "platform/dos/files.h"

#include "platform/dos/paths.h"
#include "platform/support/descriptor.h"
#include "platform/support/formatted.h"
#include "platform/support/ignored_signal.h"
#include "platform/support/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

constexpr char END_OF_TEXT_FILE = '\x1a';

// A file beside its target, removed again unless it has taken the target's place.
class draft_file {
public:
    explicit draft_file(const std::string& target)
        : target_{target}, path_{formatted("%s/.plenda-%d.tmp", parent_directory(target).c_str(), getpid())}
    {
        unlink(path_.c_str());
        file_ = descriptor{open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    }
    draft_file(const draft_file&) = delete;
    draft_file& operator=(const draft_file&) = delete;
    ~draft_file() { unlink(path_.c_str()); }

    // Best effort: only root may give a file away, and some file systems keep no permissions.
    void take_permissions_of(const struct stat& old)
    {
        if (fchown(file_.number(), old.st_uid, old.st_gid) != 0)
            std::ignore = fchown(file_.number(), static_cast<uid_t>(-1), old.st_gid);
        fchmod(file_.number(), old.st_mode & 07777);
    }

    bool write(std::string_view bytes)
    {
        // A limit on the size of files is to fail the write, not to end the program.
        const ignored_signal file_too_large{SIGXFSZ};
        return file_ && write_all(file_.number(), bytes) && fsync(file_.number()) == 0 && file_.close();
    }

    bool replace_target() { return rename(path_.c_str(), target_.c_str()) == 0 && settle(); }

    bool become_new_target()
    {
        if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0)
            return settle();
        // Network file systems do not know the flag.
        return errno == EINVAL && link(path_.c_str(), target_.c_str()) == 0 && settle();
    }

private:
    // The new name is in force whether or not the directory can be flushed.
    bool settle() const
    {
        const descriptor directory{
            open(parent_directory(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        fsync(directory.number());
        return true;
    }

    std::string target_;
    std::string path_;
    descriptor file_;
};

// Renaming over a symbolic link would cut it and leave the real file as it was.
std::string through_links(const std::string& path)
{
    std::string real(PATH_MAX, '\0');
    return realpath(path.c_str(), real.data()) ? std::string{up_to_nul(real)} : path;
}

} // namespace

bool file_exists(std::string_view path)
{
    return access(host_path(path).c_str(), F_OK) == 0;
}

bool delete_file(std::string_view path)
{
    return unlink(host_path(path).c_str()) == 0;
}

std::optional<std::string> read_file(std::string_view path)
{
    const descriptor file{open(host_path(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (!file || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.number(), bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += count;
        else if (count == 0)
            bytes.resize(filled);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::string>> read_text_lines(std::string_view path, std::size_t longest)
{
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes)
        return std::nullopt;

    std::vector<std::string> lines;
    std::string_view rest = std::string_view{*bytes}.substr(0, bytes->find(END_OF_TEXT_FILE));
    while (!rest.empty()) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        do {
            lines.emplace_back(line.substr(0, longest));
            line.remove_prefix(lines.back().size());
        } while (!line.empty());
    }
    return lines;
}

bool replace_file(std::string_view path, std::string_view bytes)
{
    const std::string target = through_links(host_path(path));
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    // The mode is tested as well as the access, since root has access to everything.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0))
        return false;

    draft_file draft{target};
    if (exists)
        draft.take_permissions_of(old);
    return draft.write(bytes) && draft.replace_target();
}

bool create_new_file(std::string_view path, std::string_view bytes)
{
    draft_file draft{host_path(path)};
    return draft.write(bytes) && draft.become_new_target();
}
