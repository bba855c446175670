#include "RecordStore.h"

#include "RecordDraft.h"

#include <algorithm>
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
    makeRoom(size);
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

void RecordStore::makeRoom(std::size_t bytes) {
    if (bytes <= m_left)
        return;
    // Blocks are not cleared: every byte of a record is written before it is read.
    char* block = static_cast<char*>(std::aligned_alloc(BlockBytes, BlockBytes));
    if (!block)
        throw std::bad_alloc();
    madvise(block, BlockBytes, MADV_HUGEPAGE);
    m_blocks.emplace_back(block);
    m_next = block;
    m_left = BlockBytes;
}

namespace {
constexpr std::size_t LargestRecord = [] {
    std::size_t n = sizeof(TDeathRecord);
    for (const std::uint8_t c : FieldCapacity)
        n += c;
    return n;
}();
} // namespace

RecordStore::Writer::Writer(RecordStore& store, std::uint32_t ordinal) : m_store(store) {
    store.makeRoom(LargestRecord);
    m_rec = new (store.m_next) TDeathRecord;
    m_rec->Ordinal = ordinal;
    m_out = store.m_next + sizeof(TDeathRecord);
}

std::string_view RecordStore::Writer::put(std::string_view text) {
    const std::size_t n =
        std::min<std::size_t>(text.size(), FieldCapacity[static_cast<std::size_t>(m_field)]);
    m_rec->m_length[static_cast<std::size_t>(m_field++)] = static_cast<std::uint8_t>(n);
    if (n == 0)
        return {};
    std::memcpy(m_out, text.data(), n);
    const std::string_view stored(m_out, n);
    m_out += n;
    return stored;
}

std::string_view RecordStore::Writer::putCapitalized(std::string_view text) {
    char* const at = m_out;
    const std::string_view stored = put(text);
    if (!stored.empty() && *at >= 'a' && *at <= 'z')
        *at = static_cast<char>(*at - 'a' + 'A');
    return stored;
}

PDeathRecord RecordStore::Writer::finish() {
    for (; m_field < FieldCount; ++m_field)
        m_rec->m_length[static_cast<std::size_t>(m_field)] = 0;
    char* const begin = reinterpret_cast<char*>(m_rec);
    std::size_t size = static_cast<std::size_t>(m_out - begin);
    size = (size + alignof(TDeathRecord) - 1) & ~(alignof(TDeathRecord) - 1);
    m_store.m_next += size;
    m_store.m_left -= size;
    return m_rec;
}

void RecordStore::adopt(RecordStore&& other) {
    for (auto& block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    other.m_blocks.clear();
    other.m_next = nullptr;
    other.m_left = 0;
}
