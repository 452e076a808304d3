/*
 * Splits the command line into a number of copies, a product code and the client's text, which is
 * the remaining words joined.
 */
#include "compare/rules/print_request.h"

comparison_print_request read_print_request(std::span<const std::string> arguments)
{
    constexpr std::size_t LONGEST_CLIENT_TEXT = 41;
    std::vector<std::string> words{arguments.begin(), arguments.end()};
    // With at least two words, words[0], words[1] and subspan(2) below are valid even for an empty
    // command line.
    words.resize(std::max<std::size_t>(words.size(), 2));

    std::string client_text = join_words(std::span{words}.subspan(2)).substr(0, LONGEST_CLIENT_TEXT);
    trim_right(client_text);
    return {leading_number(words[0]), code<5>{words[1]}, client_text};
}
