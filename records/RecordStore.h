#pragma once

#include "TDeathRecord.h"

#include <cstddef>
#include <memory>
#include <vector>

struct RecordDraft;

// Owns the records of one register: each is packed, header and field bytes, into large blocks, so a
// register of a million records is a couple of hundred allocations and every record takes only the
// room its texts need. Records live until the store is destroyed.
class RecordStore {
public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    RecordStore(RecordStore&&) = default;
    RecordStore& operator=(RecordStore&&) = default;

    PDeathRecord add(const RecordDraft& draft, std::uint32_t ordinal);
    // Fields of at most 255 bytes each (a draft's are cut to their capacities).
    PDeathRecord add(const RecordFields& fields, std::uint32_t ordinal);
    // Takes over the records of another store (they keep their places in memory).
    void adopt(RecordStore&& other);
    // Gives a record of the import its position in the whole file, when it was read in a part of it.
    static void renumber(PDeathRecord rec, std::uint32_t ordinal) {
        const_cast<TDeathRecord*>(rec)->Ordinal = ordinal;
    }
    std::size_t bytesInUse() const { return m_blocks.size() * BlockBytes; }

private:
    // 2 MB, so that the kernel may back a block with one huge page: one page fault instead of 512.
    static constexpr std::size_t BlockBytes = std::size_t(2) << 20;
    struct FreeBlock {
        void operator()(char* p) const;
    };

    std::vector<std::unique_ptr<char, FreeBlock>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
};
