/*
 * A hash's upper half picks the first slot to probe and, kept in the slot, screens out most other
 * texts before their bytes are compared.
 */
#include "ViewIds.h"

#include "TextInterner.h"

namespace {
constexpr std::uint64_t High = 0xffffffff00000000ull;
}

// The slot count must stay a power of two, because size - 1 serves as the mask.
ViewIds::ViewIds() : m_slots(64, 0) {}

std::uint64_t ViewIds::hashOf(std::uint32_t tag, std::string_view text) {
    return hashBytes(text) ^ (std::uint64_t(tag) * 0x9E3779B97F4A7C15ull);
}

std::uint32_t ViewIds::id(std::uint32_t tag, std::string_view text, std::uint64_t hash) {
    const std::uint64_t high = hash & High;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = static_cast<std::size_t>(hash >> 32) & mask;; s = (s + 1) & mask) {
        const std::uint64_t slot = m_slots[s];
        if (slot == 0) {
            const auto id = static_cast<std::uint32_t>(m_entries.size());
            m_entries.push_back({text, tag});
            // The + 1 keeps id 0's slot nonzero even if the upper half is zero.
            m_slots[s] = high | (id + 1u);
            // The 33rd text gives 66 > 64, so the table doubles; free slots end every probe.
            if (m_entries.size() * 2 > m_slots.size())
                grow();
            return id;
        }
        if ((slot & High) == high) {
            const Entry& e = m_entries[(slot & 0xffffffffu) - 1];
            if (e.tag == tag && e.text == text)
                return static_cast<std::uint32_t>(slot & 0xffffffffu) - 1;
        }
    }
}

void ViewIds::grow() {
    std::vector<std::uint64_t> old(m_slots.size() * 2, 0);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        // The stored half suffices to place the slot again, without rehashing texts.
        std::size_t s = static_cast<std::size_t>(slot >> 32) & mask;
        while (m_slots[s] != 0)
            s = (s + 1) & mask;
        m_slots[s] = slot;
    }
}
