// A list seen a screen at a time. Turning a page costs the same however long the list is.
#pragma once

#include "common/data/record_list.h"

#include <span>

// An empty list is on page 1 of 0.
struct page_position {
    int page_number = 1;
    int page_count = 0;

    bool has_next() const { return page_number < page_count; }
    bool has_previous() const { return page_number > 1; }
    // At either end these do nothing.
    void next_page() { page_number += has_next() ? 1 : 0; }
    void previous_page() { page_number -= has_previous() ? 1 : 0; }
};

template <typename Record>
struct page_list : page_position {
    std::span<const Record> records;
    std::size_t per_page = 1;

    std::span<const Record> entries() const
    {
        const std::span<const Record> rest = records.subspan((page_number - 1) * per_page);
        return rest.first(std::min(per_page, rest.size()));
    }

    // Counted from 1 on the page shown; null where the page has none.
    const Record* entry(int number) const
    {
        return number >= 1 && number <= std::ssize(entries()) ? &entries()[number - 1] : nullptr;
    }
};

template <typename Record>
page_list<Record> paginate_list(const record_list<Record>& list, std::size_t per_page)
{
    return {{.page_count = static_cast<int>((list.size() + per_page - 1) / per_page)}, list, per_page};
}
