/*
 * Replaces the global new and delete so that one allocation of a chosen size fails: the throwing
 * new goes through the nothrow one, which compares with doomed_size and clears it on a match.
 */
#include "tests/rig/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t doomed_size = 0;

} // namespace

void fail_next_allocation_of(std::size_t bytes)
{
    doomed_size = bytes;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    if (size == doomed_size && size != 0) {
        doomed_size = 0;
        return nullptr;
    }
    // malloc may answer 0 bytes with null, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
