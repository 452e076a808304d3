// Small operations on text. Case and character classes are those of ASCII, whatever the locale.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

constexpr bool is_letter(int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool is_printable(int c)
{
    return c >= ' ' && c <= '~';
}

constexpr bool is_punctuation(int c)
{
    return is_printable(c) && c != ' ' && !is_letter(c) && !is_digit(c);
}

constexpr int to_upper(int c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// As an int, because lengths are mostly added to columns.
constexpr int length_of(std::string_view text)
{
    return static_cast<int>(text.size());
}

std::string upper_cased(std::string_view text);
std::string lower_cased(std::string_view text);

// `count` blanks; none for a count below 1.
std::string blanks(int count);
// Cut or filled with blanks to exactly `width` characters.
std::string padded(std::string_view text, int width);
std::string_view up_to_nul(std::string_view text);
std::string_view without_trailing(std::string_view text, std::string_view characters = " ");

void trim_trailing_blanks(std::string& text);
// Cuts line feeds as well as blanks.
void trim_right(std::string& text);

// The decimal number that a text starts with, after any blanks; 0 when there is none.
int leading_number(std::string_view text);

// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
// The pieces between runs of blanks.
std::vector<std::string> split_words(std::string_view text);
// One blank between each two words, however they were spread over the pieces.
std::string join_words(std::span<const std::string> pieces);
