/*
 * Feeds byte strings as terminals send them to decode_key and compares the keys that come out. The
 * first test lets keys_of cut a whole string into keys with no more input to come; the second asks
 * about beginnings to which more may still be added.
 */
#include "platform/console_kit/key_decoder.h"

#include <gmock/gmock.h>

namespace {

std::vector<key_code> keys_of(std::string_view bytes)
{
    std::vector<key_code> keys;
    while (!bytes.empty()) {
        // The true says that no more bytes follow, so a lone escape comes out as key 27 instead of
        // a length of 0, which would keep this loop going forever.
        const auto [length, key] = decode_key(bytes, true);
        if (key)
            keys.push_back(*key);
        bytes.remove_prefix(length);
    }
    return keys;
}

TEST(key_decoder, knows_each_terminal_and_swallows_what_it_does_not_know)
{
    const std::pair<std::string_view, std::vector<key_code>> cases[]{
        {"\x1b[[A\x1b[[E\x1b[1~\x1b[4~\x7f", {0x3B00, 0x3F00, 0x4700, 0x4F00, 8}},          // Linux console
        {"\x1b[11~\x1b[7~\x1b[8^\x1bOd\x1b[15^", {0x3B00, 0x4700, 0x7500, 0x7300, 0x6200}}, // rxvt
        {"\x1b[13~\x1b[21~\x1bOA\b", {0x3D00, 0x4400, 0x4800, 8}},                          // PuTTY
        {"\x1bOP\x1b[H\x1b[1;5C\x1b[20;5~", {0x3B00, 0x4700, 0x7400, 0x6600}},              // xterm
        {"\x1b", {27}},
        {"\x1b\x1b\x1b", {27, 27, 27}},
        {"\x1b[99;9~1\x1b[2$2\x1b[?1;2$y3", {'1', '2', '3'}},
        {"\x1bx\x1b\x1b[A1", {'1'}},
        {"\x1b]11;rgb:0/0/0\a1\x1bP>|term\x1b\\2", {'1', '2'}},
        {"\x1b[1;\x1b[B", {0x5000}},
        {"\x1b[1;", {}},
        {"é€1", {'1'}},
    };
    for (const auto& [bytes, keys] : cases)
        EXPECT_EQ(keys_of(bytes), keys) << testing::PrintToString(bytes);
}

TEST(key_decoder, waits_for_the_rest_of_a_sequence)
{
    for (const std::string_view start : {"\x1b", "\x1b[", "\x1bO", "\x1b[[", "\x1b[1;5", "\x1b\x1b"})
        EXPECT_EQ(decode_key(start, false).length, 0U) << testing::PrintToString(start);
}

} // namespace
