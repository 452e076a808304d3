// Video cells, keyboard, speaker and clock. Rows and columns count from 0; what would fall outside the
// screen is left out.
#pragma once

#include "platform/console_kit/key_codes.h"
#include "platform/console_kit/video.h"

#include <chrono>
#include <optional>
#include <span>
#include <string_view>

// Both edges belong to the rectangle.
struct cell_rectangle {
    int top, left, bottom, right;
};

struct calendar_date {
    int year, month, day;
};

// These three leave the cursor after what they wrote, at most on the last column.
void console_kit_write(int attribute, std::string_view text);
[[gnu::format(printf, 2, 3)]] void console_kit_printf(int attribute, const char* format, ...);
void console_kit_put_char_at(int row, int column, char character, int attribute);

// From the cursor on, which does not move.
void console_kit_repeat_char(char character, int attribute, int count);
void console_kit_clear_window(const cell_rectangle& area, int background, int foreground);

void console_kit_set_cursor(int row, int column);
cell_position console_kit_get_cursor();

// The buffer holds the rectangle's cells row by row.
void console_kit_save_rect(const cell_rectangle& area, std::span<cell> buffer);
void console_kit_restore_rect(const cell_rectangle& area, std::span<const cell> buffer);

// The kit shows the screen and takes in keys whenever it waits. This is for a wait that it does not know of.
void console_kit_keep_up();

key_code console_kit_get_key();
// Gives up when no key comes in time. Ctrl-Z is a key here, and does not suspend the program.
std::optional<key_code> console_kit_get_key_within(std::chrono::milliseconds patience);
// Returns when a key is there, and leaves it unread.
void console_kit_await_key();
bool console_kit_key_waiting();
void console_kit_flush_keys();

// While checking is off, Ctrl-C does not end this program. The programs that it starts are not affected.
bool console_kit_break_checking(bool on);

// A terminal has one sound, its bell, so every frequency sounds alike.
void console_kit_tone(int frequency, int ticks);
void console_kit_bell();
// The clock ticks about 18.2 times a second.
void console_kit_wait_ticks(int count);
// The year comes with its century.
calendar_date console_kit_today();

// The index of the first `word` in `text`; -1 when there is none or the word is empty.
int console_kit_find_text(std::string_view word, std::string_view text);
