#pragma once

#include <cstdint>
#include <functional>

// Sorts a collection it never sees: the owner compares and exchanges items by index, so the
// exact sequence of Compare and Swap calls decides where items with equal keys end up.
class TQSort {
public:
    // Indices are 32-bit so that registers beyond 65535 records sort whole; the event sequence is the same.
    using Index = std::uint32_t;
    using TCompareEvent = std::function<void(void* Sender, Index e1, Index e2, std::int32_t& Action)>;
    using TSwapEvent = std::function<void(void* Sender, Index e1, Index e2)>;

    TCompareEvent Compare;
    TSwapEvent Swap;

    // Sorts items 0 .. count-1 ascending by Compare. Does nothing when a handler is unassigned or
    // count < 2. Exceptions from a handler stop the sort and reach the caller.
    void Sort(void* Sender, Index count) const;
};
