#pragma once

#include <cstddef>

// Reading a mapped file that another program cuts short. Once a file has shrunk under a mapping,
// reading a page past its new end raises SIGBUS, which would end the program. While a guard stands
// over a mapping, such a page is replaced by one of line breaks instead, the read goes on, and the
// guard remembers it: the reader finishes its pass and then learns that what it read is not the file.
//
// A SIGBUS anywhere else (another mapping, a signal sent by kill) is left to the handler there was
// before, or ends the program as it would have.
class TruncationGuard {
public:
    TruncationGuard() = default;
    // Guards [begin, begin + size) of a mapping; begin is page-aligned.
    TruncationGuard(const void* begin, std::size_t size);
    ~TruncationGuard();
    TruncationGuard(TruncationGuard&& other) noexcept;
    TruncationGuard& operator=(TruncationGuard&& other) noexcept;
    TruncationGuard(const TruncationGuard&) = delete;
    TruncationGuard& operator=(const TruncationGuard&) = delete;

    // False when no guard could be set up (the handler could not be installed, or too many mappings
    // are guarded at once): then the mapping must not be read.
    bool active() const { return m_slot >= 0; }
    // True once a page of the range had to be replaced.
    bool tripped() const;

private:
    void release();

    int m_slot = -1;
};
