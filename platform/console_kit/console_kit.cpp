#include "platform/console_kit/console_kit.h"

#include "platform/console_kit/console_device.h"
#include "platform/console_kit/terminal.h"
#include "platform/console_kit/terminal_session.h"
#include "platform/support/formatted.h"
#include "platform/support/text.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr std::chrono::milliseconds CLOCK_TICK{55};

console_device& device()
{
    return console_kit_device ? *console_kit_device : terminal_device();
}

cell* cell_at(int row, int column)
{
    const bool on_screen = row >= 0 && row < SCREEN_ROWS && column >= 0 && column < SCREEN_COLUMNS;
    return on_screen ? &device().video().cells[row][column] : nullptr;
}

void put_cell(int row, int column, char character, int attribute)
{
    if (cell* target = cell_at(row, column))
        *target = {static_cast<unsigned char>(character), static_cast<std::uint8_t>(attribute)};
}

// Calls `visit` with each cell of the area that is on the screen, and its index in the whole area.
template <typename Visit>
void for_each_cell(const cell_rectangle& area, Visit visit)
{
    std::size_t index = 0;
    for (int row = area.top; row <= area.bottom; ++row)
        for (int column = area.left; column <= area.right; ++column, ++index)
            if (cell* found = cell_at(row, column))
                visit(*found, index);
}

} // namespace

void console_kit_write(int attribute, std::string_view text)
{
    auto [row, column] = console_kit_get_cursor();
    for (const char character : text)
        put_cell(row, column++, character, attribute);
    console_kit_set_cursor(row, std::min(column, SCREEN_COLUMNS - 1));
}

void console_kit_printf(int attribute, const char* format, ...)
{
    FORMAT_ARGUMENTS_INTO(text, format);
    console_kit_write(attribute, text);
}

void console_kit_put_char_at(int row, int column, char character, int attribute)
{
    console_kit_set_cursor(row, column);
    console_kit_write(attribute, {&character, 1});
}

void console_kit_repeat_char(char character, int attribute, int count)
{
    const auto [row, column] = console_kit_get_cursor();
    for (int i = 0; i < count; ++i)
        put_cell(row, column + i, character, attribute);
}

void console_kit_clear_window(const cell_rectangle& area, int background, int foreground)
{
    const cell blank{' ', static_cast<std::uint8_t>(background * 16 + foreground)};
    for_each_cell(area, [blank](cell& target, std::size_t) { target = blank; });
}

void console_kit_set_cursor(int row, int column)
{
    device().video().cursor = {row, column};
}

cell_position console_kit_get_cursor()
{
    return device().video().cursor;
}

void console_kit_save_rect(const cell_rectangle& area, std::span<cell> buffer)
{
    for_each_cell(area, [buffer](const cell& source, std::size_t index) { buffer[index] = source; });
}

void console_kit_restore_rect(const cell_rectangle& area, std::span<const cell> buffer)
{
    for_each_cell(area, [buffer](cell& target, std::size_t index) { target = buffer[index]; });
}

void console_kit_keep_up()
{
    console_kit_wait_ticks(0);
}

key_code console_kit_get_key()
{
    const key_code key = *device().peek_key(std::nullopt);
    device().drop_key();
    return key;
}

std::optional<key_code> console_kit_get_key_within(std::chrono::milliseconds patience)
{
    const std::optional<key_code> key = device().peek_key(patience);
    if (key)
        device().drop_key();
    return key;
}

void console_kit_await_key()
{
    device().peek_key(std::nullopt);
}

bool console_kit_key_waiting()
{
    return device().peek_key(std::chrono::milliseconds{0}).has_value();
}

void console_kit_flush_keys()
{
    while (console_kit_key_waiting())
        device().drop_key();
}

bool console_kit_break_checking(bool on)
{
    terminal_ignore_interrupt(!on);
    return on;
}

void console_kit_tone(int /*frequency*/, int ticks)
{
    console_kit_bell();
    console_kit_wait_ticks(ticks);
}

void console_kit_bell()
{
    device().sound_bell();
}

void console_kit_wait_ticks(int count)
{
    device().pause(count * CLOCK_TICK);
}

calendar_date console_kit_today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int console_kit_find_text(std::string_view word, std::string_view text)
{
    const std::size_t index = text.find(word);
    return word.empty() || index == std::string_view::npos ? -1 : static_cast<int>(index);
}
