#include "RecordStore.h"

#include "RecordDraft.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

void RecordStore::FreeBlock::operator()(char* p) const { std::free(p); }

PDeathRecord RecordStore::add(const RecordDraft& draft, std::uint32_t ordinal) {
    return add(draft.fields(), ordinal);
}

PDeathRecord RecordStore::add(const RecordFields& fields, std::uint32_t ordinal) {
    std::size_t size = sizeof(TDeathRecord);
    for (std::string_view f : fields)
        size += f.size();
    size = (size + alignof(TDeathRecord) - 1) & ~(alignof(TDeathRecord) - 1);
    if (size > m_left) {
        // Blocks are not cleared: every byte of a record is written below.
        char* block = static_cast<char*>(std::aligned_alloc(BlockBytes, BlockBytes));
        if (!block)
            throw std::bad_alloc();
        madvise(block, BlockBytes, MADV_HUGEPAGE);
        m_blocks.emplace_back(block);
        m_next = block;
        m_left = BlockBytes;
    }
    auto* rec = new (m_next) TDeathRecord;
    rec->Ordinal = ordinal;
    char* out = m_next + sizeof(TDeathRecord);
    for (int i = 0; i < FieldCount; ++i) {
        rec->m_length[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fields[i].size());
        if (fields[i].empty())
            continue; // an empty field may be a view of nothing at all, which memcpy must not be given
        std::memcpy(out, fields[i].data(), fields[i].size());
        out += fields[i].size();
    }
    m_next += size;
    m_left -= size;
    return rec;
}

void RecordStore::adopt(RecordStore&& other) {
    for (auto& block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    other.m_blocks.clear();
    other.m_next = nullptr;
    other.m_left = 0;
}
