// A program on a bare pseudo-terminal, for when the very bytes or their timing matter.
#pragma once

#include "platform/support/descriptor.h"

#include <string>
#include <sys/types.h>
#include <vector>

class pty_program {
public:
    // An 80 x 25 terminal; `raw` starts it without echo and line editing.
    explicit pty_program(const std::vector<std::string>& command, bool raw = false);
    pty_program(const pty_program&) = delete;
    pty_program& operator=(const pty_program&) = delete;
    ~pty_program();

    pid_t process() const { return process_; }
    void send(std::string_view bytes) const;
    // What arrives up to and with the read that brings `text`; without it, if that does not come.
    std::string read_until(std::string_view text) const;
    void hang_up() { terminal_.close(); }
    // As waitpid gives it.
    int wait_status();

    // A number from the process's status file, such as "VmHWM".
    long status_figure(const std::string& name) const;
    // Returns once the process is asleep.
    void await_idle() const;

private:
    descriptor terminal_;
    pid_t process_ = 0;
};
