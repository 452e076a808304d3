// The one-line text field.
#pragma once

#include "common/input/field_editor.h"

#include <string>
#include <string_view>

struct text_field_rule {
    int width = 0;
    bool pad = false; // the old text is free text that ends at its first NUL, not `width` positions
    bool upper_case = false;
    bool no_blanks = false; // nor inserting, which makes one
    bool no_punctuation = false;
    bool digits_only = false;
    bool auto_exit = false; // typing the last position accepts the field
    bool input_required = false;
    bool completion_required = false; // empty or full, nothing between
    bool bell_at_end = false;
    bool lookup_allowed = false; // F2
    bool tab_allowed = false;
    // Every character but a blank is a fixed position, which the cursor passes over.
    std::string_view template_text;
};

// Edits `text` in place. It comes back filled with blanks to the rule's width, however the field is left.
entry_result enter_text_field(int row, int col, std::string& text, const text_field_rule& rule,
                              field_start start);

// The same, counting from the corner of the top window.
entry_result window_enter_text(int row, int col, std::string& text, const text_field_rule& rule,
                               field_start start);
