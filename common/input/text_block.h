// A few lines of free text with a cursor, and the word wrap and reflow that typing and deleting cause.
// Nothing here touches the screen.
#pragma once

#include "platform/console_kit/key_codes.h"

#include <span>
#include <string>

struct text_block {
    std::span<std::string> lines; // each filled with blanks to the width
    int width = 0;
    int editor_line = 0;
    int editor_column = 0; // up to the width, which is past the last character
    bool editor_insert_mode = false;
};

void prepare_text_block(std::span<std::string> lines, int width, bool keep);

// A printable character, or Enter in insert mode. False, with nothing changed, when there is no room.
[[nodiscard]] bool place_typed_char(text_block& block, key_code key);

// Deletes at the cursor and pulls words up from the lines below as far as they fit.
void delete_char_reflow(text_block& block);
