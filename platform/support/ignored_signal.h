// Ignores a signal until the end of the scope.
#pragma once

#include <csignal>

// The action changes for the whole process and the destructor puts the former one back, so nested
// guards for one signal must end in reverse order.
class ignored_signal {
public:
    explicit ignored_signal(int signal) : signal_{signal}
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(signal_, &ignore, &usual_);
    }
    ignored_signal(const ignored_signal&) = delete;
    ignored_signal& operator=(const ignored_signal&) = delete;
    ~ignored_signal() { sigaction(signal_, &usual_, nullptr); }

private:
    int signal_;
    struct sigaction usual_ {};
};
