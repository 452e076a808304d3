#include "platform/console_kit/terminal.h"

#include "platform/console_kit/key_decoder.h"
#include "platform/console_kit/terminal_session.h"
#include "platform/support/descriptor.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using deadline = std::optional<steady_clock::time_point>;

constexpr milliseconds LONE_ESC_PATIENCE = 25ms;
// A sequence that has plainly begun is given longer, or on a slow line its tail would arrive as typing.
constexpr milliseconds SEQUENCE_PATIENCE = 300ms;
constexpr std::size_t READ_SIZE = 256;

timespec time_until(steady_clock::time_point end)
{
    const std::chrono::nanoseconds left = std::max(end - steady_clock::now(), steady_clock::duration::zero());
    return {.tv_sec = left / 1s, .tv_nsec = (left % 1s).count()};
}

// Shows the screen, then waits. True when there is input to read; -1 for `file` just lets the time pass.
bool wait_for_input(int file, deadline end)
{
    // Resizing and resuming are blocked at all other times, so none slips in between painting and waiting.
    sigset_t no_signals_blocked;
    sigemptyset(&no_signals_blocked);
    for (;;) {
        current_session();
        terminal_present();
        pollfd input{.fd = file, .events = POLLIN};
        const timespec limit = end ? time_until(*end) : timespec{};
        const int ready = ppoll(&input, 1, end ? &limit : nullptr, &no_signals_blocked);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            terminal_has_gone();
    }
}

std::string read_input(std::size_t most)
{
    std::array<char, READ_SIZE> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), most);
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
        terminal_has_gone();
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

// Never stops inside a sequence, so a hand-over has only whole keys to pass on.
void read_keys(key_queue& unread)
{
    std::string bytes = read_input(READ_SIZE);
    bool no_more_coming = false;
    while (!bytes.empty()) {
        const auto [length, key] = decode_key(bytes, no_more_coming);
        if (key && terminal_is_suspend_key(*key))
            terminal_suspend();
        else if (key && unread.count < unread.keys.size())
            unread.keys[(unread.first + unread.count++) % unread.keys.size()] = *key;
        bytes.erase(0, length);
        if (length > 0)
            continue;
        const milliseconds patience = bytes.back() == '\x1b' ? LONE_ESC_PATIENCE : SEQUENCE_PATIENCE;
        if (wait_for_input(STDIN_FILENO, steady_clock::now() + patience))
            bytes += read_input(1);
        else
            no_more_coming = true;
    }
}

class terminal final : public console_device {
public:
    video_memory& video() override { return current_session().video; }

    std::optional<key_code> peek_key(std::optional<milliseconds> patience) override
    {
        if (patience != 0ms)
            current_session().suspend_key_active = !patience;
        const deadline end = patience ? deadline{steady_clock::now() + *patience} : std::nullopt;
        key_queue& unread = current_session().unread;
        while (unread.count == 0) {
            if (!wait_for_input(STDIN_FILENO, end))
                return std::nullopt;
            read_keys(unread);
        }
        return unread.keys[unread.first];
    }

    void drop_key() override
    {
        key_queue& unread = current_session().unread;
        unread.first = (unread.first + 1) % unread.keys.size();
        --unread.count;
    }

    void sound_bell() override
    {
        current_session();
        write_all(STDOUT_FILENO, "\a");
    }

    // Keys are read as they come: only their timing tells Esc and a letter from Alt with that letter.
    void pause(milliseconds time) override
    {
        const steady_clock::time_point end = steady_clock::now() + time;
        key_queue& unread = current_session().unread;
        const auto has_room = [&] { return unread.count + READ_SIZE < unread.keys.size(); };
        do {
            if (wait_for_input(has_room() ? STDIN_FILENO : -1, end))
                read_keys(unread);
        } while (steady_clock::now() < end);
    }
};

} // namespace

console_device& terminal_device()
{
    static terminal device;
    return device;
}
