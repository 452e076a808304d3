/*
 * Shows numbered menus in windows and reads the choice, keeping the open menus on a stack. Opening
 * a menu pushes its options and a copy of its items; resuming redraws the top menu and reads from
 * it again; closing pops it and closes the window. Each entry therefore belongs to one open
 * window, and menus must be closed in the reverse order of opening. A choice leaves the menu on
 * the screen, so the caller has to close it.
 */
#include "common/input/number_menu.h"

#include "common/screen/window.h"
#include "common/screen/writers.h"
#include "platform/support/formatted.h"
#include "platform/support/memory.h"
#include "platform/support/text.h"

#include <algorithm>
#include <optional>

namespace {

int digit_count(int number)
{
    return length_of(std::to_string(number));
}

int longest_item_length(std::span<const std::string_view> items)
{
    int longest = 0;
    for (const std::string_view item : items)
        longest = std::max(longest, length_of(item));
    return longest;
}

void draw_menu_title(std::string_view title)
{
    window_print_centered_color(0, formatted(" %s ", std::string{title}.c_str()), TITLE_COLORS);
}

void draw_menu_item(int number, std::string_view text, bool highlighted)
{
    window_printf_color(number + 1, 2, TITLE_COLORS, "%d", number);
    print_choice(window_row(number + 1), window_col(4), text, highlighted);
}

void draw_menu_items(const std::vector<std::string>& items)
{
    int number = 0;
    for (const std::string& item : items)
        draw_menu_item(++number, item, false);
}

std::optional<entry_result> leaving_result(key_code key, bool nav_keys, const menu_options& options)
{
    // A key that is not allowed gives nothing, so read_menu_key() goes on to offer it to the
    // callback.
    const auto when = [](bool allowed, entry_result result) {
        return allowed ? std::optional{result} : std::nullopt;
    };
    switch (key) {
    case KEY_F1:
        return RESULT_HELP;
    case KEY_F2:
        return when(options.lookup_allowed, RESULT_LOOKUP);
    case KEY_F3:
    case KEY_UP:
        return when(nav_keys, RESULT_PREVIOUS);
    case KEY_DOWN:
    case KEY_ENTER:
        return when(nav_keys, RESULT_OK);
    case KEY_ESC:
        return when(options.esc_allowed, RESULT_ESC);
    case KEY_TAB:
        return when(options.tab_allowed, RESULT_TAB);
    default:
        return std::nullopt;
    }
}

} // namespace

int open_number_menu(int row, int col, const menu_options& options, int width, std::string_view title,
                     std::span<const std::string_view> items)
{
    const int count = static_cast<int>(items.size());
    // A width of 0 means fit to the items: five items, the longest of 10 characters, give 10 + 1 +
    // 3 = 14.
    if (width == 0)
        width = longest_item_length(items) + digit_count(count) + 3;
    if (!open_window(row, col, count + 2, width, BOX_COLORS))
        return MENU_NOT_OPENED;
    // The texts are copied into strings, so resuming does not depend on the caller's items. If
    // that fails the window must go again, or it would stay open with no entry to close it by.
    if (!try_allocate([&] { menu_stack.push_back({options, {items.begin(), items.end()}}); })) {
        close_window();
        return MENU_NOT_OPENED;
    }
    draw_menu_title(title);
    return resume_number_menu();
}

int resume_number_menu()
{
    if (menu_stack.empty())
        return 0;
    // A copy, because the callback may open a menu of its own and so move the stack.
    const menu_options options = menu_stack.back().options;
    const int count = static_cast<int>(menu_stack.back().items.size());

    // Drawing all items plain also removes the highlight that an earlier choice left.
    draw_menu_items(menu_stack.back().items);
    const int choice = read_menu_key(1, count, false, options);
    // The stack is looked up afresh, since a callback may have moved it. A callback must also
    // close any menu it opened, or the top entry would be the wrong one here.
    if (choice >= 1 && choice <= count)
        draw_menu_item(choice, menu_stack.back().items[choice - 1], true);
    return choice;
}

void close_number_menu()
{
    // With no menu open there is no window of a menu to close either.
    if (menu_stack.empty())
        return;
    menu_stack.pop_back();
    close_window();
}

int read_menu_key(int first, int last, bool nav_keys, const menu_options& options)
{
    park_cursor();
    for (;;) {
        const key_code key = console_kit_get_key();
        // Tested before the digits and the callback, so the callback never sees a key that leaves
        // the menu. The results share the int with the choices: RESULT_ESC is 220 and the others
        // are zero or negative, so none looks like an item from 1 to 9.
        if (const std::optional<entry_result> result = leaving_result(key, nav_keys, options))
            return *result;
        if (key >= '0' + first && key <= '0' + last)
            return key - '0';
        // Runs after each key that was not taken above. Zero keeps the menu waiting, and any other
        // value becomes the menu's answer.
        if (const int result = options.callback ? options.callback() : 0; result != 0)
            return result;
    }
}
