#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Numbers texts in the order they are first met, each under a tag (texts under different tags are
// different): the same tag and bytes always get the same number. It keeps views, not copies, so the
// texts must outlive it (a record's bytes, a fixed label, a buffer that stays). The table holds a slot
// of eight bytes a text and is at most half full; a caller that looks up many texts can ask for a
// text's slot a few texts ahead (prefetch), so that in a table too large for the cache the looking up
// does not wait for memory.
class ViewIds {
public:
    ViewIds();

    static std::uint64_t hashOf(std::uint32_t tag, std::string_view text);
    // Asks for the slot where a text of this hash is looked for first.
    void prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&m_slots[static_cast<std::size_t>(hash >> 32) & (m_slots.size() - 1)]);
    }
    // The number of the text, adding it when it is new (its number is then size() - 1).
    std::uint32_t id(std::uint32_t tag, std::string_view text) { return id(tag, text, hashOf(tag, text)); }
    // The same with the text's hashOf(tag, text).
    std::uint32_t id(std::uint32_t tag, std::string_view text, std::uint64_t hash);

    std::size_t size() const { return m_entries.size(); }
    std::string_view text(std::uint32_t id) const { return m_entries[id].text; }

private:
    struct Entry {
        std::string_view text;
        std::uint32_t tag;
    };
    void grow();

    std::vector<std::uint64_t> m_slots; // the upper half of the hash above id + 1; 0 when empty
    std::vector<Entry> m_entries;
};
