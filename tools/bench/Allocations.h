// Counts the blocks that the program takes from the heap, so that a benchmark can give allocations beside times.
//
// Every request counts, whether it comes through `new`, Qt's containers or C: the counter sits under `malloc`,
// `calloc` and `realloc`. Builds with a sanitizer keep their own allocator, and count nothing.
#pragma once

#include <cstdint>
#include <optional>

// Requests so far, from any thread; none in a build with a sanitizer.
std::optional<int64_t> AllocationCount();
