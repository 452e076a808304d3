#include "platform/printer_kit/port.h"

#include "platform/dos/environment.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/processes.h"
#include "platform/printer_kit/pdf.h"
#include "platform/printer_kit/reports.h"
#include "platform/support/descriptor.h"
#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr const char* DEFAULT_DIRECTORY = "printouts";

bool await(milliseconds patience, const std::function<bool()>& ready)
{
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        if (printer_kit_wait_hook)
            printer_kit_wait_hook();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class pdf_port : public printer_port {
public:
    void add_page(const printed_page& page) final { pages_.push_back(page); }
    bool holds_pages_back() const final { return true; }
    bool send_pages(milliseconds /*patience*/) final { return true; }

protected:
    std::string document() const { return pdf_document(pages_); }

private:
    std::vector<printed_page> pages_;
};

class directory_port final : public pdf_port {
public:
    explicit directory_port(std::string directory) : directory_{std::move(directory)} {}

    bool end_job(milliseconds /*patience*/) override
    {
        make_directory(directory_); // it may have been cleared away while the job was waiting
        return create_new_file(unused_name(), document());
    }

private:
    // The names sort in the order of printing.
    std::string unused_name() const
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        std::string stamp(32, '\0');
        stamp.resize(
            std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d_%H-%M-%S", localtime_r(&now, &local)));

        std::string name = formatted("%s/%s.pdf", directory_.c_str(), stamp.c_str());
        for (int number = 2; file_exists(name); ++number)
            name = formatted("%s/%s_%02d.pdf", directory_.c_str(), stamp.c_str(), number);
        return name;
    }

    std::string directory_;
};

class command_port final : public pdf_port {
public:
    command_port(std::string program, std::vector<std::string> words)
        : program_{std::move(program)}, words_{std::move(words)}
    {
    }

    void cancel() override
    {
        if (running_) {
            kill(-*running_, SIGKILL);
            waitpid(*running_, nullptr, 0);
        }
    }

    // A command that is merely slow is waited for, never started twice: that would print twice.
    bool end_job(milliseconds patience) override
    {
        if (!running_)
            running_ = start();
        if (!running_)
            return false;
        int status = -1;
        if (!await(patience, [&] { return waitpid(*running_, &status, WNOHANG) != 0; }))
            return false;
        running_.reset();
        return status == 0;
    }

private:
    // From a file in memory, not a pipe, so that a command that does not read cannot hold the program up.
    std::optional<pid_t> start() const
    {
        const descriptor input{memfd_create("plenda-job", MFD_CLOEXEC)};
        const descriptor nowhere{open("/dev/null", O_WRONLY | O_CLOEXEC)};
        if (!input || !write_all(input.number(), document()) || lseek(input.number(), 0, SEEK_SET) != 0)
            return std::nullopt;
        return start_process(program_, words_, {input.number(), nowhere.number(), nowhere.number()},
                             process_group::its_own);
    }

    std::string program_;
    std::vector<std::string> words_;
    std::optional<pid_t> running_;
};

class device_port final : public printer_port {
public:
    device_port(std::string path, const printer_language& language)
        : path_{std::move(path)}, language_{language}
    {
    }

    bool connect()
    {
        // A printer that is switched off has no node in /dev, and a file made there would swallow the job.
        const int create = path_.starts_with("/dev/") ? 0 : O_CREAT;
        if (!file_)
            file_ = descriptor{
                open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create, 0666)};
        return static_cast<bool>(file_);
    }

    void add_page(const printed_page& page) override { unsent_ += page_bytes(page, language_); }
    bool holds_pages_back() const override { return false; }

    // A USB printer's driver drops what it still holds when the device is closed. So a page counts as sent
    // only once the port has let it go, which shows in its having room again.
    bool send_pages(milliseconds patience) override
    {
        while (!unsent_.empty()) {
            if (!connect() || !await_room(patience))
                return false;
            const ssize_t written = write(file_.number(), unsent_.data(), unsent_.size());
            if (written > 0) {
                unsent_.erase(0, written);
                continue;
            }
            if (errno != EAGAIN && errno != EINTR)
                file_.close(); // unplugged, perhaps, to come back as a new device
            return false;
        }
        return await_room(patience);
    }

    bool end_job(milliseconds patience) override { return send_pages(patience); }

private:
    bool await_room(milliseconds patience) const
    {
        return await(patience, [&] {
            pollfd room{.fd = file_.number(), .events = POLLOUT};
            if (poll(&room, 1, 0) <= 0)
                return false;
            // A FIFO's reader may leave, but not with part of the job unread.
            int unread = 0;
            return (room.revents & POLLERR) == 0 || ioctl(file_.number(), FIONREAD, &unread) != 0 ||
                   unread == 0;
        });
    }

    std::string path_;
    const printer_language& language_;
    descriptor file_;
    std::string unsent_;
};

std::unique_ptr<printer_port> open_directory(const std::string& directory)
{
    if (!is_directory(directory) || access(directory.c_str(), W_OK | X_OK) != 0)
        return nullptr;
    return std::make_unique<directory_port>(directory);
}

std::unique_ptr<printer_port> open_command(const std::vector<std::string>& words)
{
    const std::optional<std::string> program = words.empty() ? std::nullopt : find_on_path(words[0]);
    return program ? std::make_unique<command_port>(*program, words) : nullptr;
}

} // namespace

std::unique_ptr<printer_port> open_printer_port(int number, const printer_language& language)
{
    if (number < 1 || number > 3)
        return nullptr;
    const std::optional<std::string> target = get_variable(formatted("LPT%d", number));
    if (!target) {
        make_directory(DEFAULT_DIRECTORY);
        return open_directory(host_path(DEFAULT_DIRECTORY));
    }
    if (target->starts_with('|'))
        return open_command(split_words(target->substr(1)));
    if (target->ends_with('/') || is_directory(*target))
        return open_directory(host_path(*target));

    auto device = std::make_unique<device_port>(host_path(*target), language);
    return device->connect() ? std::move(device) : nullptr;
}
