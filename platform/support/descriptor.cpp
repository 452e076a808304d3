/*
 * Closes a descriptor at most once, and writes a whole buffer despite partial writes and
 * interruptions.
 */
#include "platform/support/descriptor.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool descriptor::close()
{
    // The number is given up before the call, so the destructor does not repeat a failed close.
    return number_ < 0 || ::close(std::exchange(number_, -1)) == 0;
}

bool write_all(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written < 0 && errno == EAGAIN) {
            // A non-blocking file is full: waits without limit for room.
            pollfd room{.fd = file, .events = POLLOUT};
            poll(&room, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}
