#pragma once

#include "Collation.h"
#include "TextInterner.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The key text of one sort order for every record, by ordinal. Registers repeat their names, parents
// and places, so each distinct text is kept once and collated once, when the order is first needed;
// from then on comparing two records compares two integers.
class KeyColumn {
public:
    void reserve(std::size_t records) { m_idOf.reserve(records); }
    // The key of the next record (ordinal = the number of records added so far).
    void add(std::string_view text) { m_idOf.push_back(m_texts.intern(text)); }
    // The same in two steps, for keys worked out once per distinct text: the text's number, then the
    // next record's key by that number.
    std::uint32_t idFor(std::string_view text) { return m_texts.intern(text); }
    void addId(std::uint32_t id) { m_idOf.push_back(id); }
    std::size_t records() const { return m_idOf.size(); }

    std::uint32_t idOf(std::uint32_t ordinal) const { return m_idOf[ordinal]; }
    const TextInterner& texts() const { return m_texts; }

    // The collation order of the distinct texts (Collation::collate), worked out on first use.
    const Collation::Order& order(const Collation& collation) {
        if (!m_order)
            m_order = collation.collate(m_texts.texts());
        return *m_order;
    }

private:
    TextInterner m_texts;
    std::vector<std::uint32_t> m_idOf;
    std::optional<Collation::Order> m_order;
};
