// What the paged lists share: numbered lines, the page line, and the keys that turn pages.
#pragma once

#include "common/data/page_list.h"
#include "platform/console_kit/key_codes.h"

#include <string>
#include <string_view>

constexpr int LIST_NAME_WIDTH = 30;

struct pick_list_layout {
    int first_row = 0;
    int number_col = 0;
    int name_col = 0;
    bool reverse_numbers = false; // else in the title colours

    constexpr int row_of(int number) const { return first_row + number - 1; }
};

void print_list_entry(const pick_list_layout& layout, int number, std::string_view name);
void blank_list_row(const pick_list_layout& layout, int number);

// Writes the page's entries plain, and blanks the rows that it leaves empty.
template <typename Record>
void show_pick_page(const pick_list_layout& layout, const page_list<Record>& pages, std::string Record::*name)
{
    for (int number = 1; number <= static_cast<int>(pages.per_page); ++number) {
        if (const Record* record = pages.entry(number))
            print_list_entry(layout, number, record->*name);
        else
            blank_list_row(layout, number);
    }
}

// "Screen 1 of 3", with `margin` blanks on either side.
void show_page_number(int row, int col, const page_position& position, int margin);
// Adds to the status line the hints for the directions in which there are pages.
void show_paging_hints(const page_position& position, int next_col);

// Enter and Down turn forward, Up and F3 back.
void turn_page_by_key(page_position& position, key_code key);
// The same for what a choice reader gives.
void turn_page_by_choice(page_position& position, int choice);
