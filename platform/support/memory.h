// Turns running out of memory into a result, where the user is to be told and the program goes on.
#pragma once

#include <new>

template <typename Action>
[[nodiscard]] bool try_allocate(Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
