#include "common/input/field_editor.h"

#include "common/data/practice_settings.h"
#include "common/input/hot_keys.h"
#include "common/screen/writers.h"

#include <utility>

void print_field_text(int row, int col, std::string_view text, field_look look)
{
    print_color_or_plain(row, col, text, look == field_look::editing ? FIELD_COLORS : current_colors());
}

void field_message_line::show(int col, std::string_view message)
{
    print_color(MESSAGE_ROW, col, message, FIELD_COLORS);
    shown_ = true;
}

key_code field_message_line::read_key()
{
    const key_code key = editing_key(console_kit_get_key());
    // The flag is cleared as it is tested, so a message restores the strip once and a key without
    // one leaves it alone.
    if (std::exchange(shown_, false))
        strip_.restore_now();
    return key == KEY_DOWN ? KEY_ENTER : key;
}

key_code editing_key(key_code key)
{
    constexpr std::pair<key_code, key_code> STAND_INS[]{
        {KEY_F3, KEY_UP},
        {KEY_F5, KEY_LEFT},
        {KEY_F6, KEY_RIGHT},
        {KEY_F7, KEY_INS},
        {KEY_F8, KEY_DEL},
        {KEY_F9, KEY_HOME},
        {KEY_CTRL_F5, KEY_CTRL_LEFT},
        {KEY_CTRL_F6, KEY_CTRL_RIGHT},
        {KEY_CTRL_F9, KEY_CTRL_HOME},
    };
    for (const auto& [stand_in, meaning] : STAND_INS)
        if (key == stand_in)
            return meaning;
    return key;
}

field_outcome offer_hot_key(key_code key)
{
    // Otherwise F1 goes on to the hot keys, which act in an editor only without that file.
    if (key == KEY_F1 && practice_settings_file_exists())
        return RESULT_HELP;
    handle_hot_key_in_editor(key);
    return std::nullopt;
}
