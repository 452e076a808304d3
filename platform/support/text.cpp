/*
 * Changes case, pads, trims, splits and joins text by plain byte comparisons. A returned view
 * points into the caller's text, which must outlive it. Joining words rests on splitting them,
 * which in turn drops the empty pieces of the general split.
 */
#include "platform/support/text.h"

#include <algorithm>
#include <charconv>

std::string upper_cased(std::string_view text)
{
    std::string result{text};
    for (char& c : result)
        c = static_cast<char>(to_upper(c));
    return result;
}

std::string lower_cased(std::string_view text)
{
    std::string result{text};
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::string blanks(int count)
{
    // A negative count would turn into a huge size, hence the floor of 0.
    std::string result(std::max(count, 0), ' ');
    return result;
}

std::string padded(std::string_view text, int width)
{
    std::string result{text};
    // The width must not be negative, since it becomes an unsigned size.
    result.resize(width, ' ');
    return result;
}

std::string_view up_to_nul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

std::string_view without_trailing(std::string_view text, std::string_view characters)
{
    // When nothing is to be kept the search gives npos, and adding 1 wraps it to 0: an empty view.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

void trim_trailing_blanks(std::string& text)
{
    text.resize(without_trailing(text).size());
}

void trim_right(std::string& text)
{
    text.resize(without_trailing(text, " \n").size());
}

int leading_number(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    // from_chars accepts a minus but no plus. A number too big for an int leaves 0.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        // "a,,b" gives a, an empty piece and b; an empty text gives one empty piece.
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> split_words(std::string_view text)
{
    std::vector<std::string> words = split(text, ' ');
    std::erase(words, "");
    return words;
}

std::string join_words(std::span<const std::string> pieces)
{
    std::string joined;
    for (const std::string& piece : pieces)
        for (const std::string& word : split_words(piece))
            joined += joined.empty() ? word : ' ' + word;
    return joined;
}
