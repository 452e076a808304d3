// What stands behind the console kit: the terminal, or a test's stand-in for it.
#pragma once

#include "platform/console_kit/key_codes.h"
#include "platform/console_kit/video.h"

#include <chrono>
#include <optional>

class console_device {
public:
    virtual ~console_device() = default;

    virtual video_memory& video() = 0;

    // The next key, left unread. Waits for it as long as `patience`; without one, until it comes.
    virtual std::optional<key_code> peek_key(std::optional<std::chrono::milliseconds> patience) = 0;
    virtual void drop_key() = 0;

    virtual void sound_bell() = 0;
    virtual void pause(std::chrono::milliseconds time) = 0;
};

// The device that the kit uses; null for the terminal.
inline console_device* console_kit_device = nullptr;
