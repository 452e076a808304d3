/*
 * Turns the difference between the video memory and the cells last sent into one string of escape
 * sequences and text. `update` walks the visible cells, while `move_to` and `draw` append to its
 * string and keep the remembered cursor, attribute and cells in step with the terminal. Nothing is
 * written here, so a returned string that is not sent whole leaves that record wrong until
 * `forget`.
 */
#include "platform/console_kit/terminal_view.h"

#include "platform/support/code_page.h"
#include "platform/support/formatted.h"

#include <algorithm>
#include <cstring>

namespace {

// The nearest fixed entries of the 256-colour palette; the first sixteen would follow the user's theme.
constexpr int FIXED_COLORS[]{16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
// The PC counts blue, green, red; a terminal counts red, green, blue.
constexpr int BASIC_COLORS[]{0, 4, 2, 6, 1, 5, 3, 7};

// 0x1E is foreground 14 on background 1: `0;38;5;227;48;5;19` with 256 colours, `0;1;33;44`
// without, where bold stands for the bright half. The leading 0 drops blink and bold left over
// from the cell before.
std::string select_attribute(int attribute, bool has_256_colors)
{
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    const char* blink = (attribute & 0x80) != 0 ? ";5" : "";
    if (has_256_colors)
        return formatted("\x1b[0%s;38;5;%d;48;5;%dm", blink, FIXED_COLORS[foreground],
                         FIXED_COLORS[background]);
    return formatted("\x1b[0%s%s;3%d;4%dm", blink, foreground > 7 ? ";1" : "", BASIC_COLORS[foreground & 7],
                     BASIC_COLORS[background]);
}

} // namespace

std::string terminal_view::update(const video_memory& video, const terminal_traits& traits)
{
    std::string bytes;
    const bool repaint = !known_ || traits != traits_;
    // The attribute is reset before clearing, since many terminals clear with the current
    // background. No cell's attribute equals -1, so the first one drawn selects its own.
    if (repaint) {
        bytes = "\x1b[0m\x1b[H\x1b[2J";
        known_ = true;
        traits_ = traits;
        shown_.cursor = {};
        attribute_ = -1;
    }

    const int rows = std::min(SCREEN_ROWS, traits.rows);
    const int columns = std::min(SCREEN_COLUMNS, traits.columns);
    for (int row = 0; row < rows; ++row) {
        if (!repaint && std::memcmp(&video.cells[row], &shown_.cells[row], sizeof video.cells[row]) == 0)
            continue;
        for (int column = 0; column < columns; ++column) {
            if (repaint || video.cells[row][column] != shown_.cells[row][column]) {
                move_to({row, column}, bytes);
                draw(video.cells[row][column], bytes);
            }
        }
    }
    // On a smaller terminal a cursor outside the visible part is held at its edge.
    move_to({std::clamp(video.cursor.row, 0, rows - 1), std::clamp(video.cursor.column, 0, columns - 1)},
            bytes);
    return bytes;
}

void terminal_view::move_to(cell_position place, std::string& bytes)
{
    if (place != shown_.cursor)
        bytes += formatted("\x1b[%d;%dH", place.row + 1, place.column + 1);
    shown_.cursor = place;
}

void terminal_view::draw(cell content, std::string& bytes)
{
    if (content.attribute != attribute_)
        bytes += select_attribute(content.attribute, traits_.has_256_colors);
    attribute_ = content.attribute;

    if (traits_.utf8)
        bytes += code_page_utf8(content.character);
    else
        bytes += code_page_stand_in(content.character);
    // Past the last column no place compares equal, so the next cell is always addressed anew.
    shown_.cells[shown_.cursor.row][shown_.cursor.column++] = content;
}
