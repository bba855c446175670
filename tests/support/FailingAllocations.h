#pragma once

#include <cstddef>

// Out of memory on demand, for the tests of what a command does when memory runs out. Linked into a
// test, this replaces the program's operator new: while a FailingAllocations stands, allocations
// through operator new of at least minBytes fail (std::bad_alloc, or null for the nothrow forms) from
// the n-th one on, counting from 0, as they do once memory is exhausted. Allocations made with malloc
// (Qt's texts and lists) are not counted and never fail.
class FailingAllocations {
public:
    explicit FailingAllocations(long firstFailing, std::size_t minBytes = 0);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // Whether an allocation has failed since this one was made.
    bool failed() const;
};
