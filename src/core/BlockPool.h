// Keeps freed blocks of the sizes that coroutine frames and task states have, for the next one of the same size.
//
// Playing a story makes and drops a few of them for every line, in a handful of sizes; a list of free blocks hands
// them out faster than the heap does. Each thread keeps its own, and only a few of each size, so the pool holds at
// most a few megabytes. Builds with a sanitizer use the heap, so that it still sees every block.
#pragma once

#include <cstddef>

namespace BlockPool {

void* Take(std::size_t size);
// `size` is the one it was taken with.
void Give(void* block, std::size_t size) noexcept;

// For std::allocate_shared.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace BlockPool
