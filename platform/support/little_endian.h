// Numbers as the data files store them: least significant byte first, doubles in IEEE 754.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>

// `bytes` holds at least the number's size.
template <typename Number>
Number from_little_endian(std::string_view bytes)
{
    std::array<char, sizeof(Number)> native{};
    bytes.copy(native.data(), native.size());
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(native);
    return std::bit_cast<Number>(native);
}

template <typename Number>
std::string to_little_endian(Number number)
{
    auto bytes = std::bit_cast<std::array<char, sizeof(Number)>>(number);
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    return {bytes.begin(), bytes.end()};
}
