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

bool is_replaceable(const std::string& path, const struct stat& file)
{
    // The mode is tested as well as the access, since root has access to everything.
    if (!S_ISREG(file.st_mode) || (file.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0)
        return false;
    // In a sticky directory only an owner may rename over a file.
    struct stat directory {};
    const bool sticky =
        stat(parent_directory(path).c_str(), &directory) == 0 && (directory.st_mode & S_ISVTX) != 0;
    const uid_t user = geteuid();
    return !sticky || user == 0 || user == file.st_uid || user == directory.st_uid;
}

// A file beside its target, removed again unless it has taken the target's place.
class draft_file {
public:
    // `number` tells apart the drafts that exist at one time.
    explicit draft_file(const std::string& target, std::size_t number = 0)
        : target_{target}, path_{formatted("%s/.plenda-%d-%zu.tmp", parent_directory(target).c_str(),
                                           getpid(), number)}
    {
        unlink(path_.c_str());
        file_ = descriptor{open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    }
    draft_file(const draft_file&) = delete;
    draft_file& operator=(const draft_file&) = delete;
    ~draft_file() { unlink(path_.c_str()); }

    bool write(std::string_view bytes)
    {
        // A limit on the size of files is to fail the write, not to end the program.
        const ignored_signal file_too_large{SIGXFSZ};
        return file_ && write_all(file_.number(), bytes) && fsync(file_.number()) == 0 && file_.close();
    }

    // False also for a target that must not or cannot be replaced.
    bool write_replacement(std::string_view bytes)
    {
        if (struct stat old{}; stat(target_.c_str(), &old) == 0) {
            if (!is_replaceable(target_, old))
                return false;
            take_permissions_of(old);
        }
        return write(bytes);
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
    // Best effort: only root may give a file away, and some file systems keep no permissions.
    void take_permissions_of(const struct stat& old)
    {
        if (fchown(file_.number(), old.st_uid, old.st_gid) != 0)
            std::ignore = fchown(file_.number(), static_cast<uid_t>(-1), old.st_gid);
        fchmod(file_.number(), old.st_mode & 07777);
    }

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
    draft_file draft{through_links(host_path(path))};
    return draft.write_replacement(bytes) && draft.replace_target();
}

std::optional<std::string> replace_files(const std::map<std::string, std::string>& bytes_by_path)
{
    std::map<std::string, draft_file> drafts;
    for (const auto& [path, bytes] : bytes_by_path) {
        const auto draft = drafts.try_emplace(path, through_links(host_path(path)), drafts.size()).first;
        if (!draft->second.write_replacement(bytes))
            return path;
    }
    for (auto& [path, draft] : drafts)
        if (!draft.replace_target())
            return path;
    return std::nullopt;
}

bool create_new_file(std::string_view path, std::string_view bytes)
{
    draft_file draft{host_path(path)};
    return draft.write(bytes) && draft.become_new_target();
}
