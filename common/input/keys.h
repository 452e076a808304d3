// Waiting for keys outside the fields. The hot keys work in all of these.
#pragma once

#include "common/input/entry_result.h"
#include "platform/console_kit/key_codes.h"

#include <optional>
#include <string_view>

// What the choice readers give besides a choice.
constexpr int CHOICE_ESC = -1;
constexpr int CHOICE_NEXT = 0;

void beep();
void ring_bell();
// Call it before a box is drawn: looking for keys shows the screen, and a quick answer would be thrown away.
void flush_keys();

// RESULT_ESC for Esc, RESULT_OK for any other key.
entry_result wait_key();

// For long jobs: when a key is waiting, asks whether to go on. RESULT_ESC means stop.
entry_result check_key_pressed();

// A digit from 1 to `max`, CHOICE_ESC, CHOICE_NEXT (Enter, Space, '+', Down) or KEY_F3 (F3, Up).
int read_digit_choice(int max);
// What one key means to read_digit_choice, if anything.
std::optional<int> digit_choice_of(key_code key, int max);

// One of `keys`, typed or chosen by its number; CHOICE_ESC; or CHOICE_NEXT (Enter, Space, Down).
int read_letter_choice(std::string_view keys);
// `keys` is a run of consecutive characters.
bool is_choice_key(std::string_view keys, key_code key);
