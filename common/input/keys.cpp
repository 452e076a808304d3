/*
 * Reads keys outside the fields in loops that end only on a key with a meaning for the caller.
 * Keys without one are offered to the hot keys, and the wait goes on.
 */
#include "common/input/keys.h"

#include "common/input/hot_keys.h"
#include "common/screen/popup.h"
#include "common/screen/ui_flags.h"
#include "common/screen/writers.h"
#include "platform/support/scoped_value.h"
#include "platform/support/text.h"

void beep()
{
    console_kit_tone(3000, 3);
}

void ring_bell()
{
    console_kit_bell();
}

void flush_keys()
{
    console_kit_flush_keys();
}

entry_result wait_key()
{
    for (;;) {
        const key_code key = console_kit_get_key();
        if (!handle_hot_key(key))
            return key == KEY_ESC ? RESULT_ESC : RESULT_OK;
    }
}

entry_result check_key_pressed()
{
    if (!console_kit_key_waiting())
        return RESULT_OK;

    // The key that raised the question is thrown away first, or it would answer the question
    // itself.
    flush_keys();
    const scoped_value no_onboard{ui_flags.onboard_allowed, false};
    const popup box{{10, 20, 17, 60}, ERROR_COLORS, if_unsaved::draw};
    print_centered(12, " WARNING ");
    print_centered(14, "A Key Was Pressed");
    print_centered(15, "ENTER to Continue    ESC to Exit");
    return wait_key();
}

std::optional<int> digit_choice_of(key_code key, int max)
{
    switch (key) {
    case KEY_ESC:
        return CHOICE_ESC;
    case KEY_ENTER:
    case ' ':
    case '+':
    case KEY_DOWN:
        return CHOICE_NEXT;
    case KEY_F3:
    case KEY_UP:
        // Up is folded into F3, so callers have one code to test for going back.
        return KEY_F3;
    default:
        // With a `max` of 3, '3' gives 3, while '4' gives nothing and the reader waits on.
        if (is_digit(key) && key != '0' && key - '0' <= max)
            return key - '0';
        return std::nullopt;
    }
}

int read_digit_choice(int max)
{
    for (;;) {
        const key_code key = console_kit_get_key();
        if (const std::optional<int> choice = digit_choice_of(key, max))
            return *choice;
        handle_hot_key(key);
    }
}

int read_letter_choice(std::string_view keys)
{
    for (;;) {
        // Typed letters are raised to upper case, so letters in `keys` must be upper case to
        // match.
        const key_code key = to_upper(console_kit_get_key());
        if (key == KEY_ESC)
            return CHOICE_ESC;
        if (key == KEY_ENTER || key == ' ' || key == KEY_DOWN)
            return CHOICE_NEXT;
        if (is_digit(key)) {
            // A number picks by place: with "ABC", '2' gives 'B'. Digits never reach the test
            // below, so a digit within `keys` can be chosen only by its place.
            if (key != '0' && key - '0' <= length_of(keys))
                return keys[key - '1'];
        } else if (is_choice_key(keys, key)) {
            return key;
        } else {
            handle_hot_key(key);
        }
    }
}

bool is_choice_key(std::string_view keys, key_code key)
{
    // Only the first character and the length count: "ABC" accepts 'A' up to, but not including,
    // 'A' + 3.
    return !keys.empty() && key >= keys[0] && key < keys[0] + length_of(keys);
}
