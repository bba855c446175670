/*
 * Replaces the global operator new and delete with versions that can be told to fail. The forms of
 * new all reach allocate, which asks shouldFail before it turns to malloc or aligned_alloc, and
 * the forms of delete all end in free. The state belongs to the whole process, not to the guard
 * object, so guards must not overlap: the end of one disarms the other.
 */
#include "FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because any thread may allocate, and constant-initialized so that allocations made before
// main find them ready.
std::atomic<bool> armed{false};
std::atomic<long> untilFailure{0};
std::atomic<std::size_t> smallest{0};
std::atomic<bool> anyFailed{false};

bool shouldFail(std::size_t size) {
    // Requests that are too small return here, before the countdown, so they do not use up a
    // count.
    if (!armed.load(std::memory_order_relaxed) || size < smallest.load(std::memory_order_relaxed))
        return false;
    // fetch_sub returns the value before the subtraction. With firstFailing 2 the calls see 2, 1
    // and 0: the third fails, and so do the later ones, which see negative values.
    if (untilFailure.fetch_sub(1) > 0)
        return false;
    anyFailed.store(true);
    return true;
}

void* allocate(std::size_t size, std::size_t alignment) {
    if (shouldFail(size))
        return nullptr;
    // malloc(0) may return null, which would pass for a failure here.
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size == 0 ? 1 : size);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // at 64 become 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* p = allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}

} // namespace

FailingAllocations::FailingAllocations(long firstFailing, std::size_t minBytes) {
    anyFailed = false;
    smallest = minBytes;
    untilFailure = firstFailing;
    // Last, so that the limits are in place before this thread's next allocation is judged.
    armed = true;
}

FailingAllocations::~FailingAllocations() { armed = false; }

bool FailingAllocations::failed() const { return anyFailed; }

// clang-format off
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
// The nothrow forms call allocate directly; an exception leaving a noexcept function would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocate(size, static_cast<std::size_t>(a)); }
// free takes back memory from both malloc and aligned_alloc, so size and alignment can be ignored
// throughout.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
// clang-format on
