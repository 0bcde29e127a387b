#pragma once

#include <cstddef>

namespace plinkett::bench {

/// What this thread has had from `operator new`, which the benchmark replaces.
struct Heap
{
    std::size_t allocations = 0;
    /// Asked for and not yet given back, so the allocator's own rounding and caching play no part.
    std::size_t bytes = 0;

    static Heap now();
};

} // namespace plinkett::bench
