/*
 * Takes the place of malloc, calloc and realloc, adds one to a shared counter at each call, and
 * passes the call on to the C library.
 */
#include "bench/Allocations.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define VANTOREL_HEAP_HOOKED
#endif
#endif

#ifdef VANTOREL_HEAP_HOOKED

std::optional<int64_t> AllocationCount() {
    return std::nullopt;
}

#else

namespace {

// Starts at zero without any code being run, so requests made before main are counted too.
std::atomic<int64_t> requests;

}  // namespace

// The C library's own entry points, which these definitions stand in front of.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) {
    // Relaxed order is enough, because the count is not used to publish other data between
    // threads.
    requests.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    requests.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    // Resizing a block counts as a request as well, even where it stays in place.
    requests.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}

std::optional<int64_t> AllocationCount() {
    return requests.load(std::memory_order_relaxed);
}

#endif
