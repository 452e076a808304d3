/*
 * Draws the title screen from the top down: a logo box with two coloured panels and block letters,
 * two lines of text, and a red box below. The letters are kept as text, one mark for each screen
 * cell, and turned into block characters while drawing.
 */
#include "common/screen/banner.h"

#include "common/data/brand.h"
#include "common/screen/frames.h"
#include "common/screen/writers.h"

namespace {

constexpr color_pair LOGO_COLORS{7, 0};
constexpr char SOLID_BLOCK = '\xDB';
constexpr char LOWER_HALF_BLOCK = '\xDC';
constexpr char RIGHT_HALF_BLOCK = '\xDE';

// clang-format off
constexpr std::string_view BLOCK_LETTERS[]{
    "# #         #  ]   ",
    "# # ___ ___ #   ___",
    "# # #_# #__ # # #__",
    "#_# #     # ##    #",
    " #  #__ __# # # __#",
};
// clang-format on

void draw_panel(const rectangle& area, int color)
{
    const color_scope colors{{color, color}};
    fill_block(area, SOLID_BLOCK);
}

void draw_block_letters(int row, int left)
{
    for (const std::string_view line : BLOCK_LETTERS) {
        int col = left;
        for (const char mark : line) {
            // A blank also comes out as the right half block here; the test below keeps it off the
            // screen.
            const char block = mark == '#' ? SOLID_BLOCK : mark == '_' ? LOWER_HALF_BLOCK : RIGHT_HALF_BLOCK;
            if (mark != ' ')
                fill_block({row, col, row, col}, block);
            ++col;
        }
        ++row;
    }
}

void draw_logo()
{
    const color_scope colors{LOGO_COLORS};
    // Drawn first, since it blanks its whole area; the letters then take rows 10 to 14, above the
    // bottom edge on 15.
    draw_box({1, 17, 15, 63});
    draw_panel({2, 19, 8, 38}, 1);
    draw_panel({2, 42, 8, 61}, 4);
    draw_block_letters(10, 31);
}

} // namespace

void show_banner(banner_pause pause)
{
    clear_screen();
    draw_logo();
    print_text(17, 28, COMPANY_NAME);
    print_text(18, 18, MAKER_NOTICE);

    const color_scope colors{ERROR_COLORS};
    draw_box({20, 18, 24, 62});
    print_centered(22, "VESK'S PLENDA SOFTWARE");
    set_cursor(24, 63);
    // 36 ticks of the PC's timer, at about 18.2 a second, last about two seconds.
    if (pause == banner_pause::two_seconds)
        console_kit_wait_ticks(36);
}
