// An open file descriptor that closes itself, and writing that goes on until it is done.
#pragma once

#include <string_view>
#include <utility>

class descriptor {
public:
    explicit descriptor(int number = -1) : number_{number} {}
    descriptor(descriptor&& other) noexcept : number_{std::exchange(other.number_, -1)} {}
    descriptor& operator=(descriptor&& other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }
    ~descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    // False when the system reports, this late, that a write failed.
    bool close();

private:
    int number_;
};

// Safe to call from a signal handler.
bool write_all(int file, std::string_view bytes);
