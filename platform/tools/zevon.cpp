// The on-board program behind F10 and, with the word CALCULATOR, behind the calculator key.

#include "platform/console_kit/console_kit.h"
#include "platform/dos/environment.h"
#include "platform/dos/files.h"
#include "platform/support/little_endian.h"
#include "platform/support/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Lines are laid out from the panel's top left corner. Text begins three columns in, at 17, and
// its 46 columns end at 62, which leaves the same margin before column 65.
constexpr cell_rectangle PANEL{8, 14, 15, 65};
constexpr int TEXT_WIDTH = 46;
constexpr int REVERSE = 0x70;

// Blanks the whole width before the text goes on, so a sum shortened by Backspace leaves no old
// characters behind it.
void write_line(int line, std::string_view text)
{
    console_kit_set_cursor(PANEL.top + line, PANEL.left + 3);
    console_kit_repeat_char(' ', REVERSE, TEXT_WIDTH);
    console_kit_write(REVERSE, text);
}

// Reads a number from the front of the text and drops what it read, so the caller goes on with the
// rest. When no number stands there, nothing is dropped. A number too large for a double is
// dropped but still gives no value.
std::optional<double> take_number(std::string_view& text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc{} ? std::optional{number} : std::nullopt;
}

// "a op b", or a number alone.
std::optional<double> evaluate(std::string sum)
{
    // Spaces go first, so "1 2 + 3" is read as 12+3.
    std::erase(sum, ' ');
    std::string_view rest = sum;
    const std::optional<double> left = take_number(rest);
    // Returns both for a failed first number and for a number alone.
    if (!left || rest.empty())
        return left;
    // Only one character is the operation, so in 5--3 the second minus belongs to the number and
    // the result is 8.
    const char operation = rest.front();
    rest.remove_prefix(1);
    const std::optional<double> right = take_number(rest);
    // Anything after the second number refuses the sum: 2*3+4 leaves "+4" over.
    if (!right || !rest.empty())
        return std::nullopt;
    switch (operation) {
    case '+':
        return *left + *right;
    case '-':
        return *left - *right;
    case '*':
        return *left * *right;
    case '/':
        return *right == 0 ? std::nullopt : std::optional{*left / *right};
    default:
        return std::nullopt;
    }
}

int run_calculator()
{
    write_line(1, "ZEV ON BOARD CALCULATOR");
    write_line(2, "Two numbers with + - * or / between them:");
    write_line(6, "ENTER to Use the Result            ESC to Exit");
    for (std::string sum;;) {
        write_line(4, "> " + sum);
        const key_code key = console_kit_get_key();
        // Esc ends with success as well, but writes no CALCRET.KPL.
        if (key == KEY_ESC)
            return EXIT_SUCCESS;
        if (key == KEY_BACKSPACE && !sum.empty()) {
            sum.pop_back();
        } else if (is_printable(key) && length_of(sum) < TEXT_WIDTH - 3) {
            // The sum grows to 43 characters at most, so with "> " before it the line still fits
            // the panel.
            sum += static_cast<char>(key);
        } else if (key == KEY_ENTER) {
            // Overflow, as in 1e308*10, gives infinity, which is refused like a sum that cannot be
            // read. The bell rings and the sum stays for correction.
            if (const std::optional<double> result = evaluate(sum); result && std::isfinite(*result))
                return replace_file("CALCRET.KPL", to_little_endian(*result)) ? EXIT_SUCCESS : EXIT_FAILURE;
            console_kit_bell();
        }
    }
}

int show_introduction()
{
    write_line(1, "ZEV ON BOARD");
    write_line(3, "This is Plenda's on-board program.  It runs");
    write_line(4, "beside your work and leaves it as it was.");
    write_line(6, "Press Any Key to Return");
    console_kit_get_key();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    console_kit_clear_window(PANEL, 7, 0); // the caller puts its screen back
    // The words must join to exactly CALCULATOR; other arguments, or none, bring the introduction.
    return join_words(command_arguments(argc, argv)) == "CALCULATOR" ? run_calculator() : show_introduction();
}
