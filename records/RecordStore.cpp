#include "RecordStore.h"

#include "RecordDraft.h"

#include <cstring>
#include <new>

PDeathRecord RecordStore::add(const RecordDraft& draft, std::uint32_t ordinal) {
    const RecordFields fields = draft.fields();
    std::size_t size = sizeof(TDeathRecord);
    for (std::string_view f : fields)
        size += f.size();
    size = (size + alignof(TDeathRecord) - 1) & ~(alignof(TDeathRecord) - 1);
    if (size > m_left) {
        // Blocks are not cleared: every byte of a record is written below.
        m_blocks.push_back(std::unique_ptr<char[]>(new char[BlockBytes]));
        m_next = m_blocks.back().get();
        m_left = BlockBytes;
    }
    auto* rec = new (m_next) TDeathRecord;
    rec->Ordinal = ordinal;
    char* out = m_next + sizeof(TDeathRecord);
    for (int i = 0; i < FieldCount; ++i) {
        rec->m_length[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fields[i].size());
        std::memcpy(out, fields[i].data(), fields[i].size());
        out += fields[i].size();
    }
    m_next += size;
    m_left -= size;
    return rec;
}
