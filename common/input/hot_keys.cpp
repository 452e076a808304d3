/*
 * Tells the hot keys from the rest and runs what stands behind them. Readers outside the fields
 * call handle_hot_key directly, while the editors pass through a check of the practice settings
 * file.
 */
#include "common/input/hot_keys.h"

#include "common/data/practice_settings.h"
#include "common/input/keys.h"
#include "common/input/onboard.h"
#include "common/screen/popup.h"
#include "common/screen/writers.h"

namespace {

bool is_hot_key(key_code key)
{
    return key == KEY_F1 || key == KEY_F4 || key == KEY_F10;
}

} // namespace

bool handle_hot_key(key_code key)
{
    if (key == KEY_F1)
        help_hook();
    else if (key == KEY_F4)
        show_key_list();
    else if (key == KEY_F10)
        run_onboard_program();
    return is_hot_key(key);
}

void handle_hot_key_in_editor(key_code key)
{
    // The key is tested first, so ordinary keys never ask about the file.
    if (is_hot_key(key) && !practice_settings_file_exists())
        handle_hot_key(key);
}

void show_key_list()
{
    const cursor_scope cursor;
    const popup box{{7, 30, 19, 53}, ERROR_COLORS};
    if (!box)
        return;
    print_lines(9, 33,
                {" F1 - HELP", " F2 - LOOK UP", " F3 - UP ONE FIELD", " F4 - LIST OF KEYS", " F5 - LEFT",
                 " F6 - RIGHT", " F7 - INSERT", " F8 - DELETE", " F9 - CLEAR FIELD", " F10- ZEV ON BOARD"});
    // Hot keys work here too, so F4 opens another list on top of this one.
    wait_key();
}
