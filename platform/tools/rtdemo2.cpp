// rtdemo2 TUTORIAL: pages through a text file in which a line "%%" parts the pages.

#include "platform/console_kit/console_kit.h"
#include "platform/dos/environment.h"
#include "platform/dos/files.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Text starts on row 1, so a full page ends on row 21, clear of the status row.
constexpr std::size_t LINES_PER_PAGE = 21;
constexpr int STATUS_ROW = 23;
constexpr int NORMAL = 0x07;
constexpr int REVERSE = 0x70;

using page = std::vector<std::string>;

// Starts with one page, so back() is valid and even an empty file has a page to show. A full page
// makes the next line open another: 50 lines without a separator give pages of 21, 21 and 8.
std::vector<page> pages_of(const std::vector<std::string>& lines)
{
    std::vector<page> pages(1);
    for (const std::string& line : lines) {
        // One test for both cases, so a separator right after a full page opens one page, not two.
        if (line == "%%" || pages.back().size() == LINES_PER_PAGE)
            pages.emplace_back();
        if (line != "%%")
            pages.back().push_back(line);
    }
    return pages;
}

void show_page(const std::vector<page>& pages, std::size_t index)
{
    console_kit_clear_window({0, 0, SCREEN_ROWS - 1, SCREEN_COLUMNS - 1}, 0, 7);
    int row = 1;
    for (const std::string& line : pages[index]) {
        console_kit_set_cursor(row++, 3);
        console_kit_write(NORMAL, line);
    }
    console_kit_set_cursor(STATUS_ROW, 0);
    console_kit_printf(REVERSE,
                       " Page %2zu of %-2zu          ENTER-Next          F3-Previous            ESC to Exit ",
                       index + 1, pages.size());
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = command_arguments(argc, argv);
    const auto lines = arguments.size() == 1 ? read_text_lines(arguments[0]) : std::nullopt;
    if (!lines) {
        std::fputs("rtdemo2: the tutorial was not found\n", stderr);
        return EXIT_FAILURE;
    }
    const std::vector<page> pages = pages_of(*lines);
    // Going on from the last page makes index equal the page count, which ends the program. Any
    // key not handled shows the same page again, as does going back from the first.
    for (std::size_t index = 0; index < pages.size();) {
        show_page(pages, index);
        const key_code key = console_kit_get_key();
        if (key == KEY_ESC)
            break;
        if (key == KEY_ENTER || key == ' ' || key == KEY_DOWN || key == KEY_PAGE_DOWN)
            ++index;
        else if (index > 0 && (key == KEY_F3 || key == KEY_UP || key == KEY_PAGE_UP))
            --index;
    }
    return EXIT_SUCCESS;
}
