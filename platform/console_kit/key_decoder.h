// Turns the bytes that a terminal sends into key codes.
#pragma once

#include "platform/console_kit/key_codes.h"

#include <optional>
#include <string_view>

struct decoded_key {
    std::size_t length = 0;      // the bytes used up; 0 when more are needed to tell
    std::optional<key_code> key; // none for bytes that mean nothing here
};

// Decodes the front of `bytes`, which must not be empty. Once `no_more_coming`, the length is never 0.
decoded_key decode_key(std::string_view bytes, bool no_more_coming);
