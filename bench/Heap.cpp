/*
 * Replaces the global operator new and delete to count, for each thread, the allocations and the
 * bytes in use; a header before each block keeps its size for the delete.
 */
#include "bench/Heap.h"

#include <cstdlib>
#include <new>

namespace plinkett::bench {

namespace {

// The alignment pads the header, so that the memory after it is still aligned for any ordinary
// type.
struct alignas(std::max_align_t) BlockHeader
{
    std::size_t bytes;
};

constinit thread_local Heap heap;

} // namespace

Heap Heap::now()
{
    return heap;
}

} // namespace plinkett::bench

using plinkett::bench::BlockHeader;
using plinkett::bench::heap;

void* operator new(std::size_t a_bytes)
{
    void* block = std::malloc(sizeof(BlockHeader) + a_bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++heap.allocations;
    heap.bytes += a_bytes;
    return new (block) BlockHeader{a_bytes} + 1;
}

void operator delete(void* a_memory) noexcept
{
    if (a_memory != nullptr) {
        BlockHeader* header = static_cast<BlockHeader*>(a_memory) - 1;
        heap.bytes -= header->bytes;
        std::free(header);
    }
}

void operator delete(void* a_memory, std::size_t /*a_bytes*/) noexcept
{
    operator delete(a_memory);
}
