#include "platform/console_kit/key_decoder.h"

#include <algorithm>
#include <array>

namespace {

constexpr char ESC = '\x1b';

// What follows the Esc byte on xterm, tmux, screen, PuTTY, rxvt and the Linux console.
struct key_sequences {
    key_code key;
    std::array<std::string_view, 4> sequences;
};

constexpr key_sequences KEY_TABLE[]{
    {KEY_UP, {"[A", "OA"}},
    {KEY_DOWN, {"[B", "OB"}},
    {KEY_RIGHT, {"[C", "OC"}},
    {KEY_LEFT, {"[D", "OD"}},
    {KEY_HOME, {"[H", "OH", "[1~", "[7~"}},
    {KEY_END, {"[F", "OF", "[4~", "[8~"}},
    {KEY_INS, {"[2~"}},
    {KEY_DEL, {"[3~"}},
    {KEY_PAGE_UP, {"[5~"}},
    {KEY_PAGE_DOWN, {"[6~"}},
    {KEY_ENTER, {"OM"}},
    {KEY_F1, {"OP", "[11~", "[[A"}},
    {KEY_F2, {"OQ", "[12~", "[[B"}},
    {KEY_F3, {"OR", "[13~", "[[C"}},
    {KEY_F4, {"OS", "[14~", "[[D"}},
    {KEY_F5, {"[15~", "[[E"}},
    {KEY_F6, {"[17~"}},
    {KEY_F7, {"[18~"}},
    {KEY_F8, {"[19~"}},
    {KEY_F9, {"[20~"}},
    {KEY_F10, {"[21~"}},
    {KEY_CTRL_UP, {"[1;5A", "Oa"}},
    {KEY_CTRL_DOWN, {"[1;5B", "Ob"}},
    {KEY_CTRL_RIGHT, {"[1;5C", "Oc"}},
    {KEY_CTRL_LEFT, {"[1;5D", "Od"}},
    {KEY_CTRL_HOME, {"[1;5H", "[1;5~", "[7^"}},
    {KEY_CTRL_END, {"[1;5F", "[4;5~", "[8^"}},
    {KEY_CTRL_INS, {"[2;5~", "[2^"}},
    {KEY_CTRL_DEL, {"[3;5~", "[3^"}},
    {KEY_CTRL_PAGE_UP, {"[5;5~", "[5^"}},
    {KEY_CTRL_PAGE_DOWN, {"[6;5~", "[6^"}},
    {KEY_CTRL_F1, {"[1;5P", "O5P", "[11;5~", "[11^"}},
    {KEY_CTRL_F2, {"[1;5Q", "O5Q", "[12;5~", "[12^"}},
    {KEY_CTRL_F3, {"[1;5R", "O5R", "[13;5~", "[13^"}},
    {KEY_CTRL_F4, {"[1;5S", "O5S", "[14;5~", "[14^"}},
    {KEY_CTRL_F5, {"[15;5~", "[15^"}},
    {KEY_CTRL_F6, {"[17;5~", "[17^"}},
    {KEY_CTRL_F7, {"[18;5~", "[18^"}},
    {KEY_CTRL_F8, {"[19;5~", "[19^"}},
    {KEY_CTRL_F9, {"[20;5~", "[20^"}},
    {KEY_CTRL_F10, {"[21;5~", "[21^"}},
};

std::optional<key_code> key_of_sequence(std::string_view sequence)
{
    for (const auto& [key, sequences] : KEY_TABLE)
        if (std::ranges::find(sequences, sequence) != sequences.end())
            return key;
    return std::nullopt;
}

std::optional<key_code> key_of_byte(unsigned char byte)
{
    if (byte == 0x7F)
        return KEY_BACKSPACE;
    if (byte == '\n')
        return KEY_ENTER;
    // The bytes of a UTF-8 letter are all above 0x7F, and no field takes such a letter.
    if (byte == 0 || byte > 0x7F)
        return std::nullopt;
    return byte;
}

// Esc [ or Esc O, parameters, and a final byte. The length, or 0 while it is unfinished.
std::size_t control_sequence_length(std::string_view bytes)
{
    if (bytes.starts_with("\x1b[["))
        return bytes.size() >= 4 ? 4 : 0;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < ' ')
            return i; // broken off by another key
        const bool rxvt_shifted = byte == '$' && bytes.find_first_not_of("0123456789", 2) == i;
        if (byte >= '@' || rxvt_shifted)
            return i + 1;
    }
    return 0;
}

// A terminal's report, ended by a bell or by Esc and a backslash. One that Enter ends was typing after all.
std::size_t string_sequence_length(std::string_view bytes)
{
    const std::size_t end = bytes.find_first_of("\a\x1b\r", 2);
    if (end == std::string_view::npos)
        return 0;
    return bytes[end] == '\a' ? end + 1 : end; // Esc and the backslash are then swallowed as a pair
}

std::size_t sequence_length(std::string_view bytes)
{
    switch (bytes[1]) {
    case '[':
    case 'O':
        return control_sequence_length(bytes);
    case ']':
    case 'P':
    case '_':
        return string_sequence_length(bytes);
    default:
        return 2; // a key typed with Alt
    }
}

} // namespace

decoded_key decode_key(std::string_view bytes, bool no_more_coming)
{
    if (bytes[0] != ESC)
        return {1, key_of_byte(bytes[0])};

    // Some terminals mark Alt with a second Esc in front of a whole sequence.
    const bool doubled = bytes.size() > 1 && bytes[1] == ESC;
    const std::string_view sequence = bytes.substr(doubled ? 1 : 0);
    if (sequence.size() == 1)
        return no_more_coming ? decoded_key{1, KEY_ESC} : decoded_key{};
    if (doubled && sequence[1] != '[' && sequence[1] != 'O')
        return {1, KEY_ESC};

    const std::size_t length = sequence_length(sequence);
    if (length == 0)
        return {no_more_coming ? bytes.size() : 0, std::nullopt};
    if (doubled)
        return {length + 1, std::nullopt};
    return {length, key_of_sequence(sequence.substr(1, length - 1))};
}
