#include "common/input/text_block.h"

#include "platform/support/text.h"

#include <algorithm>
#include <vector>

namespace {

// The end of a line that goes down to the next one. It takes `count` positions there: its own
// characters and one more, for the blank that parts it from that line's text.
struct carried_piece {
    int from = 0;
    int count = 0;
    bool cursor_follows = false; // the cursor is inside it, so the typed character needs room there too
};

int line_count(const text_block& block)
{
    return static_cast<int>(block.lines.size());
}

std::string& current_line(const text_block& block)
{
    return block.lines[block.editor_line];
}

bool cursor_past_end(const text_block& block)
{
    return block.editor_column == block.width;
}

int last_nonblank_index(std::string_view line)
{
    return length_of(without_trailing(line)) - 1;
}

bool is_full(std::string_view line)
{
    return line.back() != ' ';
}

void go_to_next_line(text_block& block, int column)
{
    ++block.editor_line;
    block.editor_column = column;
}

void store_at_cursor(text_block& block, key_code key)
{
    current_line(block)[block.editor_column++] = static_cast<char>(key);
}

// The line's last position must be blank.
void open_gap_at_cursor(text_block& block)
{
    current_line(block).insert(block.editor_column, 1, ' ').pop_back();
}

carried_piece piece_from(const text_block& block, int from)
{
    return {from, block.width - from + 1};
}

// The line's last word. A blank being typed splits that word at the cursor.
carried_piece last_word(const text_block& block, key_code key)
{
    const int start = static_cast<int>(current_line(block).rfind(' ') + 1);
    carried_piece piece = piece_from(block, key == ' ' ? std::max(start, block.editor_column) : start);
    piece.cursor_follows = key != ' ' && !cursor_past_end(block) && block.editor_column >= start;
    return piece;
}

// The positions that the piece needs free on the next line.
int wrap_word_length(const carried_piece& piece)
{
    return piece.cursor_follows ? piece.count + 1 : piece.count;
}

// Whole words from the end of a line, at least `needed` characters of them if the line has as many.
carried_piece tail_of(std::string_view line, int needed)
{
    const int end = last_nonblank_index(line) + 1;
    int from = end;
    while (from > 0 && (line[from - 1] != ' ' || end - from < needed))
        --from;
    return {from, end - from + 1};
}

// In replace mode the piece overwrites the start of the target line; in insert mode it pushes it along.
void move_word_down(text_block& block, int target, const carried_piece& piece)
{
    const int length = piece.count - 1;
    std::string& above = block.lines[target - 1];
    std::string& below = block.lines[target];
    if (block.editor_insert_mode)
        below = padded(blanks(piece.count) + below, block.width);
    below.replace(0, length, above, piece.from, length);
    above.replace(piece.from, length, length, ' ');
}

// Each line that has no room passes its own last words on. False, with nothing moved, when the last has none.
bool push_words_down(text_block& block, const carried_piece& first)
{
    std::vector<carried_piece> plan{first};
    int target = block.editor_line + 1;
    for (;; ++target) {
        if (target == line_count(block))
            return false;
        const int room = block.width - 1 - last_nonblank_index(block.lines[target]);
        const int missing = wrap_word_length(plan.back()) - room;
        if (missing <= 0 || room == block.width)
            break;
        plan.push_back(tail_of(block.lines[target], missing));
    }
    for (; !plan.empty(); plan.pop_back())
        move_word_down(block, target--, plan.back());
    return true;
}

bool insert_line_break(text_block& block)
{
    const int rest = last_nonblank_index(current_line(block)) + 1 - block.editor_column;
    if (rest > 0) {
        if (!push_words_down(block, {block.editor_column, rest + 1}))
            return false;
        go_to_next_line(block, 0);
        return true;
    }
    if (is_full(block.lines[block.editor_line + 1]))
        return false;
    go_to_next_line(block, 0);
    open_gap_at_cursor(block);
    return true;
}

// Carries the end of a full line down, and leaves the cursor on the position that the key is to take.
bool make_room_by_wrapping(text_block& block, key_code key)
{
    carried_piece piece = last_word(block, key);
    if (wrap_word_length(piece) > block.width) {
        // The line is one word, so it is split at the cursor.
        if (block.editor_column == block.width - 1 && key != ' ')
            return false;
        piece = piece_from(block, block.editor_column);
    }
    if (!push_words_down(block, piece))
        return false;

    if (cursor_past_end(block)) {
        go_to_next_line(block, piece.count - 1);
        return true;
    }
    if (piece.cursor_follows)
        go_to_next_line(block, block.editor_column - piece.from);
    open_gap_at_cursor(block);
    return true;
}

bool insert_typed_char(text_block& block, key_code key)
{
    if (key == KEY_ENTER)
        return insert_line_break(block);
    if (!is_full(current_line(block)) && !cursor_past_end(block))
        open_gap_at_cursor(block);
    else if (!make_room_by_wrapping(block, key))
        return false;
    store_at_cursor(block, key);
    return true;
}

void overwrite_with_typed_char(text_block& block, key_code key)
{
    if (cursor_past_end(block)) {
        const carried_piece word = last_word(block, key);
        const bool carried = wrap_word_length(word) < block.width;
        if (carried)
            move_word_down(block, block.editor_line + 1, word);
        go_to_next_line(block, carried ? word.count - 1 : 0);
    }
    store_at_cursor(block, key);
}

// The length of the leading words that end within `limit`; -1 when there are none.
int find_word_end(std::string_view line, int limit)
{
    for (int position = limit; position >= 0; --position)
        if (line[position] == ' ' && (position == 0 || line[position - 1] != ' '))
            return position;
    return -1;
}

} // namespace

void prepare_text_block(std::span<std::string> lines, int width, bool keep)
{
    for (std::string& line : lines)
        line = padded(keep ? up_to_nul(line) : "", width);
}

bool place_typed_char(text_block& block, key_code key)
{
    if (block.editor_line == line_count(block) - 1) {
        const bool would_pass_on = key == KEY_ENTER || is_full(current_line(block));
        if (cursor_past_end(block) || (block.editor_insert_mode && would_pass_on))
            return false;
    }
    if (cursor_past_end(block) && key == ' ')
        go_to_next_line(block, 0);
    else if (block.editor_insert_mode)
        return insert_typed_char(block, key);
    else
        overwrite_with_typed_char(block, key);
    return true;
}

void delete_char_reflow(text_block& block)
{
    if (cursor_past_end(block))
        return;
    current_line(block).erase(block.editor_column, 1).push_back(' ');

    for (int index = block.editor_line; index + 1 < line_count(block); ++index) {
        std::string& line = block.lines[index];
        std::string& next = block.lines[index + 1];
        const int kept_by_cursor = index == block.editor_line ? block.editor_column : 0;
        const int used = std::max(last_nonblank_index(line) + 1, kept_by_cursor);
        if (used == 0) {
            std::swap(line, next);
            continue;
        }
        const int pulled = find_word_end(next, block.width - used - 1);
        if (pulled < 0)
            return;
        line.replace(used + 1, pulled, next, 0, pulled);
        next = padded(next.substr(pulled + 1), block.width);
    }
}
