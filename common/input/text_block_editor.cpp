#include "common/input/text_block_editor.h"

#include "common/input/field_editor.h"
#include "common/input/hot_keys.h"
#include "common/input/keys.h"
#include "common/input/text_block.h"
#include "common/screen/writers.h"
#include "platform/support/text.h"

#include <algorithm>

namespace {

constexpr color_pair MODE_COLORS{2, 1};

void show_edit_mode(const text_block& block)
{
    print_color(MESSAGE_ROW, 1, block.editor_insert_mode ? " INSERT MODE  " : " REPLACE MODE ", MODE_COLORS);
}

void redraw_text_lines(const text_block& block, int row, int col)
{
    for (const std::string& line : block.lines)
        print_text(row++, col, line);
}

void line_down(text_block& block)
{
    block.editor_line = (block.editor_line + 1) % static_cast<int>(block.lines.size());
}

// False for a key that does more than move the cursor.
bool move_cursor(text_block& block, key_code key)
{
    switch (key) {
    case KEY_BACKSPACE:
    case KEY_LEFT:
        block.editor_column = std::max(block.editor_column - 1, 0);
        return true;
    case KEY_RIGHT:
        block.editor_column = std::min(block.editor_column + 1, block.width);
        return true;
    case KEY_UP:
        block.editor_line = std::max(block.editor_line - 1, 0);
        return true;
    case KEY_DOWN:
        line_down(block);
        return true;
    case KEY_ENTER:
        if (block.editor_insert_mode)
            return false;
        block.editor_column = 0;
        line_down(block);
        return true;
    default:
        return false;
    }
}

// False for a key that cannot change the text.
bool change_text(text_block& block, key_code key)
{
    if (key == KEY_F9) {
        block.lines[block.editor_line] = blanks(block.width);
        block.editor_column = 0;
    } else if (editing_key(key) == KEY_DEL) {
        delete_char_reflow(block);
    } else if (!is_printable(key) && key != KEY_ENTER) {
        return false;
    } else if (!place_typed_char(block, key)) {
        beep();
    }
    return true;
}

} // namespace

entry_result edit_text_block(std::span<std::string> lines, int row, int col, int width, bool keep)
{
    const region_scope mode_strip{{MESSAGE_ROW, 1, MESSAGE_ROW, 14}};
    if (!mode_strip)
        return RESULT_ESC;
    prepare_text_block(lines, width, keep);

    for (text_block block{lines, width};;) {
        show_edit_mode(block);
        set_cursor(row + block.editor_line, col + block.editor_column);
        const key_code key = console_kit_get_key();
        if (key == KEY_ESC)
            return RESULT_ESC;
        if (key == KEY_TAB)
            return RESULT_OK;

        if (editing_key(key) == KEY_INS)
            block.editor_insert_mode = !block.editor_insert_mode;
        else if (move_cursor(block, editing_key(key)))
            continue;
        else if (change_text(block, key))
            redraw_text_lines(block, row, col);
        else
            handle_hot_key_in_editor(key);
    }
}
