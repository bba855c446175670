#pragma once

#include "TDeathRecord.h"

#include <cstddef>
#include <memory>
#include <string_view>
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

    // Writes one record straight into the store, field after field in record order, each cut to its
    // capacity as it is put; the fields not put when finish() is called stay empty. One writer at a time.
    class Writer {
    public:
        Writer(RecordStore& store, std::uint32_t ordinal);
        // The next field; returns the bytes as stored.
        std::string_view put(std::string_view text);
        // The same with a first letter a..z turned into upper case.
        std::string_view putCapitalized(std::string_view text);
        PDeathRecord finish();

    private:
        RecordStore& m_store;
        TDeathRecord* m_rec;
        char* m_out;
        int m_field = 0;
    };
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
    // Room for a record of any size at m_next.
    void makeRoom(std::size_t bytes);

    // 2 MB, so that the kernel may back a block with one huge page: one page fault instead of 512.
    static constexpr std::size_t BlockBytes = std::size_t(2) << 20;
    struct FreeBlock {
        void operator()(char* p) const;
    };

    std::vector<std::unique_ptr<char, FreeBlock>> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
};
