// The list in which the suite keeps copies of its records, and a cursor that walks it.
#pragma once

#include "platform/support/memory.h"

#include <algorithm>
#include <optional>
#include <vector>

template <typename Record>
using record_list = std::vector<Record>;

enum class list_direction { backward = -1, stay = 0, forward = 1 };

// Names a record of a list, or none once it has run off either end.
template <typename Record>
struct list_cursor {
    const record_list<Record>& list;
    std::ptrdiff_t index = 0;
};

// False, with the list as it was, when memory runs out.
template <typename Record>
[[nodiscard]] bool list_append(record_list<Record>& list, const Record& record)
{
    return try_allocate([&] { list.push_back(record); });
}

template <typename Record>
const Record* list_data(const list_cursor<Record>& cursor)
{
    return cursor.index >= 0 && cursor.index < std::ssize(cursor.list) ? &cursor.list[cursor.index] : nullptr;
}

template <typename Record>
std::optional<Record> list_get(const list_cursor<Record>& cursor)
{
    const Record* record = list_data(cursor);
    return record ? std::optional{*record} : std::nullopt;
}

// False when the cursor names no record, before the step or after it.
template <typename Record>
bool list_step(list_direction direction, list_cursor<Record>& cursor)
{
    if (list_data(cursor))
        cursor.index += static_cast<int>(direction);
    return list_data(cursor) != nullptr;
}

template <typename Record>
std::optional<Record> list_get_next(list_cursor<Record>& cursor)
{
    std::optional<Record> record = list_get(cursor);
    list_step(list_direction::forward, cursor);
    return record;
}

// Searches from the cursor's own record on, and leaves the cursor on the match.
template <typename Record, typename Matches>
const Record* list_find(list_cursor<Record>& cursor, Matches matches, list_direction direction)
{
    if (direction == list_direction::stay)
        cursor.index = -1;
    while (list_data(cursor) && !matches(*list_data(cursor)))
        list_step(direction, cursor);
    return list_data(cursor);
}

// The first match in the whole list.
template <typename Record, typename Matches>
const Record* list_find(const record_list<Record>& list, Matches matches)
{
    list_cursor<Record> cursor{list};
    return list_find(cursor, matches, list_direction::forward);
}

// Equal records keep their order. It cannot fail: without spare memory it is only slower.
template <typename Record, typename Before>
void list_sort(record_list<Record>& list, Before before)
{
    std::stable_sort(list.begin(), list.end(), before);
}

template <typename Record>
void list_free_all(record_list<Record>& list)
{
    list = record_list<Record>{};
}
