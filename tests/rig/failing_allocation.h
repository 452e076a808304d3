// Makes memory run out at a chosen allocation.
#pragma once

#include "common/screen/rectangle.h"

#include <cstddef>

// The next allocation of exactly that many bytes fails; 0 makes none fail.
void fail_next_allocation_of(std::size_t bytes);

inline void fail_next_save_of(const rectangle& area)
{
    fail_next_allocation_of(area.height() * area.width() * sizeof(cell));
}
