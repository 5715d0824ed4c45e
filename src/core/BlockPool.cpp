/*
 * Serves small blocks from free lists that each thread keeps for itself, one list for every 16
 * bytes of size. Take pops a block or falls back to the heap, and Give pushes it back until its
 * list is full. Pooled blocks come from operator new too, so one taken from a pool may still go to
 * the heap once that pool is closed.
 */
#include "core/BlockPool.h"

#include <array>
#include <new>
#include <utility>

namespace BlockPool {
namespace {

// The address sanitizer must see every block come and go.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOREL_HEAP_CHECKED
#endif
#endif
#ifdef VANTOREL_HEAP_CHECKED
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr int kMostKept = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* first = nullptr;
    int count = 0;
};

class Pool {
public:
    ~Pool() {
        for (SizeClass& size : _sizes) {
            while (size.first) ::operator delete(std::exchange(size.first, size.first->next));
        }
        closed = true;
    }

    void* Take(std::size_t size) {
        SizeClass& kept = _sizes[Index(size)];
        if (!kept.first) return ::operator new(Rounded(size));
        --kept.count;
        return std::exchange(kept.first, kept.first->next);
    }

    void Give(void* block, std::size_t size) noexcept {
        SizeClass& kept = _sizes[Index(size)];
        if (kept.count == kMostKept) return ::operator delete(block);
        ++kept.count;
        // The link is written into the freed block itself, so a list needs no memory of its own.
        kept.first = new (block) FreeBlock{kept.first};
    }

    // Whether this thread's pool is gone, as it is while the objects of the thread are destroyed after it.
    static thread_local inline bool closed = false;

private:
    // Size 40 rounds up to 48 and gets index 2; 1024 gets 63, the last one. Size 0 would wrap
    // around, so Pooled keeps it out.
    static std::size_t Rounded(std::size_t size) { return (size + kStep - 1) / kStep * kStep; }
    static std::size_t Index(std::size_t size) { return Rounded(size) / kStep - 1; }

    std::array<SizeClass, kLargest / kStep> _sizes;
};

thread_local Pool pool;

bool Pooled(std::size_t size) {
    return kPooling && size > 0 && size <= kLargest && !Pool::closed;
}

}  // namespace

void* Take(std::size_t size) {
    return Pooled(size) ? pool.Take(size) : ::operator new(size);
}

void Give(void* block, std::size_t size) noexcept {
    if (Pooled(size)) return pool.Give(block, size);
    ::operator delete(block);
}

}  // namespace BlockPool
