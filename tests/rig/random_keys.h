// Seeded random keys, weighted toward those that edit and those that lead on.
#pragma once

#include "platform/console_kit/key_codes.h"

#include <random>
#include <string_view>

// Draws one number to choose between the named keys and the characters, and a second to index the
// chosen table, so that one seed gives one sequence.
inline key_code random_key(std::mt19937& random)
{
    // Repeats are weights: KEY_ENTER fills 8 of the 36 places, which makes it about one key in
    // nine overall.
    constexpr key_code OTHER_KEYS[]{
        KEY_ENTER, KEY_ENTER, KEY_ENTER,     KEY_ENTER,      KEY_ENTER,     KEY_ENTER,
        KEY_ENTER, KEY_ENTER, KEY_TAB,       KEY_TAB,        KEY_ESC,       KEY_UP,
        KEY_DOWN,  KEY_DOWN,  KEY_LEFT,      KEY_RIGHT,      KEY_HOME,      KEY_END,
        KEY_INS,   KEY_DEL,   KEY_PAGE_UP,   KEY_PAGE_DOWN,  KEY_F1,        KEY_F2,
        KEY_F3,    KEY_F4,    KEY_F9,        KEY_F10,        KEY_CTRL_Z,    KEY_BACKSPACE,
        KEY_RIGHT, KEY_LEFT,  KEY_CTRL_LEFT, KEY_CTRL_RIGHT, KEY_CTRL_HOME, KEY_CTRL_END,
    };
    constexpr std::string_view CHARACTERS = "1111222233344567890yyyynnncdfmuai  +-.%";
    if (random() % 2 == 0)
        return OTHER_KEYS[random() % std::size(OTHER_KEYS)];
    return CHARACTERS[random() % CHARACTERS.size()];
}
