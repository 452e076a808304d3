// What the text field and the two number fields have in common.
#pragma once

#include "common/input/entry_result.h"
#include "common/screen/saved_region.h"

#include <optional>
#include <string_view>

enum class field_start { empty, show_old };

// A key's outcome: how it left the field, or nothing while editing goes on.
using field_outcome = std::optional<entry_result>;

// Cells being edited stand out; once the field is left they take the current colours.
enum class field_look { editing, left };
void print_field_text(int row, int col, std::string_view text, field_look look);

// The strip of the message row in which a field says why it refused a key.
class field_message_line {
public:
    field_message_line(int left, int right) : strip_{{MESSAGE_ROW, left, MESSAGE_ROW, right}} {}

    void show(int col, std::string_view message);
    // Waits for a key and takes the message away. Keys with the same meaning come as one: F5 as Left,
    // F3 as Up, Down as Enter, and so on.
    key_code read_key();

private:
    region_scope strip_;
    bool shown_ = false;
};

// F5 to F9 and their Ctrl forms stand in for the editing keys, and F3 for Up.
key_code editing_key(key_code key);

// For the keys that a field has no use for. F1 leaves it while the practice settings file exists.
field_outcome offer_hot_key(key_code key);
