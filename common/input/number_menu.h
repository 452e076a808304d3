// A pop-up menu of numbered items. It stays open after a choice, so that the caller can ask again.
#pragma once

#include "common/input/entry_result.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct menu_options {
    bool esc_allowed = false;
    bool lookup_allowed = false; // F2
    bool tab_allowed = false;
    // Called for a key that the menu has no use for. A result other than 0 ends the reading with it.
    std::function<int()> callback;
};

struct menu_context {
    menu_options options;
    std::vector<std::string> items;
};

// The top menu belongs to the top window.
inline std::vector<menu_context> menu_stack;

constexpr int MENU_NOT_OPENED = -1;

// Both give an item's number from 1, the entry_result of a leaving key, or the callback's result.
// A width of 0 fits the window to the items.
int open_number_menu(int row, int col, const menu_options& options, int width, std::string_view title,
                     std::span<const std::string_view> items);
int resume_number_menu();

void close_number_menu();

// Keeps the cursor parked. With `nav_keys`, Up and F3 give RESULT_PREVIOUS, Down and Enter RESULT_OK.
int read_menu_key(int first, int last, bool nav_keys, const menu_options& options);
