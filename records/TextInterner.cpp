/*
 * Gives each distinct byte text a number and finds it again through an open-addressing hash table.
 * intern() and find() hash the text and let slotOf() walk to its slot; store() copies a new text
 * behind a small head in a block, and the slot keeps that head's address with a hash tag. Blocks
 * never move, so heads and views outlast grow(). After adopting() there is no table until a
 * look-up has makeSlots() build it.
 */
#include "TextInterner.h"

#include <algorithm>
#include <cstring>
#include <new>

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

// The length goes into the seed because the tail is padded with zero bytes: without it, "a" and
// "a\0" would hash alike. Of 11 bytes, 8 go through the loop and 3 through the tail.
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
constexpr std::uint64_t AddressBits = 0x0000ffffffffffffull; // user addresses fit in 48 bits
// Takes bits 16 to 31 of the hash, while placeOf() works from bit 32 up, so texts that share a
// place can still differ in tag.
std::uint64_t tagOf(std::uint64_t hash) { return (hash >> 16 & 0xffffu) << 48; }
std::size_t placeOf(std::uint32_t hashHigh, std::size_t mask) {
    return static_cast<std::size_t>(hashHigh) & mask;
}
} // namespace

TextInterner TextInterner::adopting(std::vector<std::string_view> texts, std::vector<TextInterner*> owners) {
    TextInterner t;
    t.m_slots.clear();
    t.m_texts = std::move(texts);
    for (TextInterner* owner : owners) {
        // Moving a block's owner leaves its address alone, so the views in texts stay valid. The
        // owner is then reset, as its m_next may still point into a block it gave away.
        for (auto& block : owner->m_blocks)
            t.m_blocks.push_back(std::move(block));
        *owner = TextInterner();
    }
    return t;
}

void TextInterner::makeSlots() const {
    // The adopted texts have no heads of this table's numbers: each is kept again behind one.
    std::size_t size = 64;
    // 100 texts ask for 202 and get 256 slots; the size stays a power of two because the mask
    // relies on it.
    while (size < m_texts.size() * 2 + 2)
        size *= 2;
    m_slots.assign(size, 0);
    m_left = 0;
    const std::size_t mask = size - 1;
    for (std::uint32_t id = 0; id < m_texts.size(); ++id) {
        const std::uint64_t hash = hashBytes(m_texts[id]);
        const Head* head = store(m_texts[id], hash, id);
        std::size_t s = placeOf(head->hashHigh, mask);
        while (m_slots[s] != 0)
            s = (s + 1) & mask;
        m_slots[s] = tagOf(hash) | reinterpret_cast<std::uintptr_t>(head);
    }
}

// Returns the slot holding the text, or the empty one where it belongs; callers tell them apart by
// a zero slot. The hash must be hashBytes(text). Empty slots always remain, which ends the walk.
std::size_t TextInterner::slotOf(std::string_view text, std::uint64_t hash) const {
    if (m_slots.empty())
        makeSlots();
    const std::size_t mask = m_slots.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    std::size_t s = placeOf(static_cast<std::uint32_t>(hash >> 32), mask);
    for (;; s = (s + 1) & mask) {
        const std::uint64_t slot = m_slots[s];
        if (slot == 0)
            return s;
        if ((slot & ~AddressBits) != tag)
            continue;
        const auto* head = reinterpret_cast<const Head*>(slot & AddressBits);
        if (head->size == text.size() && (text.empty() || std::memcmp(reinterpret_cast<const char*>(head + 1),
                                                                      text.data(), text.size()) == 0))
            return s;
    }
}

std::uint64_t TextInterner::prefetch(std::string_view text) const {
    const std::uint64_t hash = hashBytes(text);
    if (!m_slots.empty())
        __builtin_prefetch(&m_slots[placeOf(static_cast<std::uint32_t>(hash >> 32), m_slots.size() - 1)]);
    return hash;
}

std::uint32_t TextInterner::find(std::string_view text) const {
    const std::uint64_t slot =
        m_slots.empty() && m_texts.empty() ? 0 : m_slots[slotOf(text, hashBytes(text))];
    return slot == 0 ? NotFound : reinterpret_cast<const Head*>(slot & AddressBits)->id;
}

std::uint32_t TextInterner::intern(std::string_view text, std::uint64_t hash) {
    const std::size_t s = slotOf(text, hash);
    if (m_slots[s] != 0)
        return reinterpret_cast<const Head*>(m_slots[s] & AddressBits)->id;
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    const Head* head = store(text, hash, id);
    m_texts.emplace_back(reinterpret_cast<const char*>(head + 1), text.size());
    m_slots[s] = tagOf(hash) | reinterpret_cast<std::uintptr_t>(head);
    // The 33rd text in 64 slots makes 66 > 64 and doubles the table; s no longer applies
    // afterwards.
    if (m_texts.size() * 2 > m_slots.size())
        grow();
    return id;
}

const TextInterner::Head* TextInterner::store(std::string_view text, std::uint64_t hash,
                                              std::uint32_t id) const {
    // Rounded up to keep the next head aligned: a 12-byte head and a 5-byte text take 20 bytes.
    const std::size_t bytes = (sizeof(Head) + text.size() + alignof(Head) - 1) & ~(alignof(Head) - 1);
    if (bytes > m_left) {
        // A text too big for a normal block gets one of its own size; the previous block's
        // remainder stays unused.
        const std::size_t size = std::max(BlockBytes, bytes);
        m_blocks.push_back(std::unique_ptr<char[]>(new char[size]));
        m_next = m_blocks.back().get();
        m_left = size;
    }
    auto* head = new (m_next)
        Head{static_cast<std::uint32_t>(hash >> 32), id, static_cast<std::uint32_t>(text.size())};
    if (!text.empty())
        std::memcpy(m_next + sizeof(Head), text.data(), text.size());
    m_next += bytes;
    m_left -= bytes;
    return head;
}

void TextInterner::grow() {
    std::vector<std::uint64_t> old(m_slots.size() * 2, 0);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        // The hash half kept in the head saves hashing the text again.
        std::size_t s = placeOf(reinterpret_cast<const Head*>(slot & AddressBits)->hashHigh, mask);
        while (m_slots[s] != 0)
            s = (s + 1) & mask;
        m_slots[s] = slot;
    }
}
