#include "FoldedColumn.h"

#include "Folding.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

std::uint32_t offsetOf(std::size_t size) {
    // Offsets are 32 bits to keep the index small; a register this large cannot be indexed.
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("folded register text beyond 4 GiB");
    return static_cast<std::uint32_t>(size);
}

} // namespace

void FoldedColumn::reserve(std::size_t records, std::size_t bytes) {
    m_starts.reserve(records + 1);
    m_bytes.reserve(bytes);
}

void FoldedColumn::beginRecord() {
    if (m_open)
        m_bytes.push_back(Separator);
    m_starts.push_back(offsetOf(m_bytes.size()));
    m_open = true;
}

void FoldedColumn::finish() {
    if (m_open)
        m_bytes.push_back(Separator);
    m_open = false;
    m_starts.push_back(offsetOf(m_bytes.size()));
}

void FoldedColumn::appendFoldedFields(std::span<const std::string_view> fields,
                                      std::span<std::string_view> folded) {
    if (fields.empty())
        return;
    std::size_t length = fields.size() - 1; // the separators
    for (const std::string_view field : fields)
        length += folding::foldedLength(field);
    // One resize for the record rather than one per byte: this runs for every field of the register.
    const std::size_t old = m_bytes.size();
    m_bytes.resize(old + length);
    char* out = m_bytes.data() + old;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0)
            *out++ = Separator;
        char* const start = out;
        out = folding::foldRegisterInto(out, fields[f]);
        folded[f] = std::string_view(start, static_cast<std::size_t>(out - start));
    }
}

void FoldedColumn::markContaining(std::string_view needle, std::vector<std::uint8_t>& flags,
                                  std::uint8_t bit) const {
    if (needle.empty()) { // found in every text
        for (std::uint8_t& f : flags)
            f |= bit;
        return;
    }
    const char* base = m_bytes.data();
    const std::size_t end = m_bytes.size();
    std::size_t pos = 0;
    auto record = m_starts.begin();
    while (pos < end) {
        const void* hit = memmem(base + pos, end - pos, needle.data(), needle.size());
        if (!hit)
            return;
        const auto at = static_cast<std::uint32_t>(static_cast<const char*>(hit) - base);
        // Hits come in buffer order, so the record holding this one lies at or after the last.
        record = std::upper_bound(record, m_starts.end(), at) - 1;
        flags[static_cast<std::size_t>(record - m_starts.begin())] |= bit;
        // One hit is enough for a record: go on with the next one.
        ++record;
        pos = *record;
    }
}
