#include "TDeathRecord.h"

#include <cstdlib>
#include <new>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define MRV_PLAIN_RECORD_ALLOCATION 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MRV_PLAIN_RECORD_ALLOCATION 1
#endif
#endif

#ifdef MRV_PLAIN_RECORD_ALLOCATION

// Under the address sanitizer every record is its own allocation, so misuse is caught.
void* TDeathRecord::operator new(std::size_t size) { return ::operator new(size); }
void TDeathRecord::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

#else

namespace {

// Blocks of 2 MB, which the kernel may back with huge pages; freed records are reused, and the
// blocks live as long as the program.
class RecordPool {
public:
    void* take() {
        if (m_free) {
            Slot* s = m_free;
            m_free = s->next;
            return s;
        }
        if (m_left == 0)
            grow();
        --m_left;
        return m_next++;
    }

    void give(void* p) {
        Slot* s = static_cast<Slot*>(p);
        s->next = m_free;
        m_free = s;
    }

private:
    union Slot {
        Slot* next;
        alignas(TDeathRecord) unsigned char bytes[sizeof(TDeathRecord)];
    };
    static constexpr std::size_t BlockBytes = 2 * 1024 * 1024;

    void grow() {
        void* block = std::aligned_alloc(BlockBytes, BlockBytes);
        if (!block)
            throw std::bad_alloc();
        madvise(block, BlockBytes, MADV_HUGEPAGE);
        m_next = static_cast<Slot*>(block);
        m_left = BlockBytes / sizeof(Slot);
        m_blocks.push_back(block);
    }

    Slot* m_free = nullptr;
    Slot* m_next = nullptr;
    std::size_t m_left = 0;
    std::vector<void*> m_blocks;
};

RecordPool& pool() {
    static RecordPool* p = new RecordPool; // never destroyed: records may be freed during exit
    return *p;
}

} // namespace

void* TDeathRecord::operator new(std::size_t size) {
    if (size != sizeof(TDeathRecord))
        return ::operator new(size);
    return pool().take();
}

void TDeathRecord::operator delete(void* p, std::size_t size) noexcept {
    if (size != sizeof(TDeathRecord))
        ::operator delete(p);
    else if (p)
        pool().give(p);
}

#endif
