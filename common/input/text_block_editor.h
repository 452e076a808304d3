// The editor of a few lines of free text, with word wrap.
#pragma once

#include "common/input/entry_result.h"

#include <span>
#include <string>

// RESULT_OK for Tab; RESULT_ESC for Esc, and when the editor cannot start. The caller has shown the lines.
// They come back filled with blanks to `width`; without `keep` they start blank.
entry_result edit_text_block(std::span<std::string> lines, int row, int col, int width, bool keep);
