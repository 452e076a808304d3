/*
 * Starts a program on a pseudo-terminal, keeps the near end in terminal_ to write and read, and
 * looks into /proc for its state. process_ goes back to 0 once the program has been waited for, so
 * the destructor then leaves it alone.
 */
#include "tests/rig/pty_program.h"

#include "platform/support/text.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int PATIENCE_MILLISECONDS = 20000;

std::string status_line(pid_t process, const std::string& name)
{
    std::ifstream status{"/proc/" + std::to_string(process) + "/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ':'))
            return line.substr(name.size() + 2);
    return {};
}

} // namespace

pty_program::pty_program(const std::vector<std::string>& command, bool raw)
{
    // The extra element stays null and ends the list for execv.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = const_cast<char*>(command[i].c_str());
    termios raw_mode{};
    cfmakeraw(&raw_mode);
    // The mode starts from zeros, and a speed of 0 would mean hanging up.
    raw_mode.c_cflag |= CREAD | B38400;
    const winsize size{.ws_row = 25, .ws_col = 80};

    int terminal = -1;
    process_ = forkpty(&terminal, nullptr, raw ? &raw_mode : nullptr, &size);
    if (process_ == 0) {
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    // Programs started later must not inherit this end, or hang_up would not close the terminal.
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    terminal_ = descriptor{terminal};
}

pty_program::~pty_program()
{
    if (process_ > 0) {
        kill(process_, SIGKILL);
        wait_status();
    }
}

void pty_program::send(std::string_view bytes) const
{
    write_all(terminal_.number(), bytes);
}

std::string pty_program::read_until(std::string_view text) const
{
    std::string received;
    std::array<char, 8192> bytes{};
    pollfd output{.fd = terminal_.number(), .events = POLLIN};
    // The patience counts anew for each read. A closed terminal ends the loop through a count of 0
    // or less.
    while (received.find(text) == std::string::npos && poll(&output, 1, PATIENCE_MILLISECONDS) > 0) {
        const ssize_t count = read(terminal_.number(), bytes.data(), bytes.size());
        if (count <= 0)
            break;
        received.append(bytes.data(), count);
    }
    return received;
}

int pty_program::wait_status()
{
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return status;
}

long pty_program::status_figure(const std::string& name) const
{
    return leading_number(status_line(process_, name));
}

void pty_program::await_idle() const
{
    // D is a wait for the disk, not yet rest. A process that is gone has no state, which ends the
    // loop too.
    while (status_line(process_, "State").starts_with('R') || status_line(process_, "State").starts_with('D'))
        usleep(200);
}
