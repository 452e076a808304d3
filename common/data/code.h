// A fixed-width code of the data files: filled with blanks, and compared over its whole width.
#pragma once

#include "platform/support/text.h"

#include <algorithm>
#include <array>

template <std::size_t Width>
class code {
public:
    constexpr code() { characters_.fill(' '); }
    // Implicit, so that a code compares with a literal: formula == "CG".
    constexpr code(const char* text) : code{std::string_view{text}} {}
    constexpr explicit code(std::string_view text) : code{}
    {
        std::copy_n(text.begin(), std::min(text.size(), Width), characters_.begin());
    }

    constexpr bool operator==(const code&) const = default;
    constexpr char operator[](std::size_t index) const { return characters_[index]; }
    constexpr std::string_view view() const { return {characters_.data(), Width}; }
    constexpr bool starts_with(std::string_view prefix) const { return view().starts_with(prefix); }

    template <std::size_t Count>
    constexpr code<Count> first() const
    {
        return code<Count>{view()};
    }

    std::string text() const { return std::string{view()}; }
    std::string trimmed() const { return std::string{without_trailing(view())}; }

private:
    std::array<char, Width> characters_{};
};
