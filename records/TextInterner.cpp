#include "TextInterner.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BlockBytes = 64 * 1024;

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

} // namespace

std::uint64_t hashBytes(std::string_view text) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ text.size();
    const char* p = text.data();
    std::size_t n = text.size();
    while (n >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h = (h << 29) | (h >> 35);
        p += 8;
        n -= 8;
    }
    std::uint64_t w = 0;
    if (n > 0) // an empty text may have no bytes at all (a null data pointer)
        std::memcpy(&w, p, n);
    return mix(h ^ w);
}

TextInterner::TextInterner() : m_slots(64, 0) {}

namespace {
// The upper half of a hash both places a text in the table and tells it from most others there, so
// a slot says where it belongs without its text being read (the table can grow without rehashing).
std::uint64_t tagOf(std::uint64_t hash) { return hash & 0xffffffff00000000ull; }
std::size_t placeOf(std::uint64_t hashOrSlot, std::size_t mask) {
    return static_cast<std::size_t>(hashOrSlot >> 32) & mask;
}
} // namespace

TextInterner TextInterner::adopting(std::vector<std::string_view> texts, std::vector<TextInterner*> owners) {
    TextInterner t;
    t.m_slots.clear();
    t.m_texts = std::move(texts);
    for (TextInterner* owner : owners) {
        for (auto& block : owner->m_blocks)
            t.m_blocks.push_back(std::move(block));
        *owner = TextInterner();
    }
    return t;
}

void TextInterner::makeSlots() const {
    std::size_t size = 64;
    while (size < m_texts.size() * 2 + 2)
        size *= 2;
    m_slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::uint32_t id = 0; id < m_texts.size(); ++id) {
        const std::uint64_t hash = hashBytes(m_texts[id]);
        std::size_t s = placeOf(hash, mask);
        while (m_slots[s] != 0)
            s = (s + 1) & mask;
        m_slots[s] = tagOf(hash) | (id + 1u);
    }
}

std::size_t TextInterner::slotOf(std::string_view text, std::uint64_t hash) const {
    if (m_slots.empty())
        makeSlots();
    const std::size_t mask = m_slots.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    std::size_t s = placeOf(hash, mask);
    for (;; s = (s + 1) & mask) {
        const std::uint64_t slot = m_slots[s];
        if (slot == 0 || (tagOf(slot) == tag && m_texts[(slot & 0xffffffffu) - 1] == text))
            return s;
    }
}

void TextInterner::prefetch(std::string_view text) const {
    if (m_slots.empty())
        return;
    __builtin_prefetch(&m_slots[placeOf(hashBytes(text), m_slots.size() - 1)]);
}

std::uint32_t TextInterner::find(std::string_view text) const {
    const std::uint64_t slot = m_slots[slotOf(text, hashBytes(text))];
    return slot == 0 ? NotFound : static_cast<std::uint32_t>(slot & 0xffffffffu) - 1;
}

std::uint32_t TextInterner::intern(std::string_view text) {
    const std::uint64_t hash = hashBytes(text);
    const std::size_t s = slotOf(text, hash);
    if (m_slots[s] != 0)
        return static_cast<std::uint32_t>(m_slots[s] & 0xffffffffu) - 1;
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    m_texts.push_back(store(text));
    m_slots[s] = tagOf(hash) | (id + 1u);
    if (m_texts.size() * 2 > m_slots.size())
        grow();
    return id;
}

std::string_view TextInterner::store(std::string_view text) {
    if (text.empty())
        return {};
    if (text.size() > m_left) {
        const std::size_t size = std::max(BlockBytes, text.size());
        m_blocks.push_back(std::unique_ptr<char[]>(new char[size]));
        m_next = m_blocks.back().get();
        m_left = size;
    }
    std::memcpy(m_next, text.data(), text.size());
    const std::string_view stored(m_next, text.size());
    m_next += text.size();
    m_left -= text.size();
    return stored;
}

void TextInterner::grow() {
    std::vector<std::uint64_t> old(m_slots.size() * 2, 0);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        std::size_t s = placeOf(slot, mask);
        while (m_slots[s] != 0)
            s = (s + 1) & mask;
        m_slots[s] = slot;
    }
}
