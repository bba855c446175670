#pragma once

#include "Collation.h"
#include "TextInterner.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The key text of one sort order for every record, by ordinal. Registers repeat their names, parents
// and places, so each distinct text is kept once and collated once; from then on comparing two records
// compares two integers.
class KeyColumn {
public:
    void reserve(std::size_t records) { m_idOf.reserve(records); }

    // The key of the next record (ordinal = the number of records added so far).
    void add(std::string_view text) { m_idOf.push_back(m_texts.intern(text)); }
    std::size_t records() const { return m_idOf.size(); }

    std::uint32_t idOf(std::uint32_t ordinal) const { return m_idOf[ordinal]; }
    const TextInterner& texts() const { return m_texts; }

    // What the import made: the distinct texts, each record's number among them, and their order when
    // it was worked out already.
    void assign(TextInterner texts, std::vector<std::uint32_t> idOf, std::optional<Collation::Order> order) {
        m_texts = std::move(texts);
        m_idOf = std::move(idOf);
        m_order = std::move(order);
    }

    // The collation order of the distinct texts (Collation::collate), worked out on first use.
    const Collation::Order& order(const Collation& collation, const std::function<void()>& tick = {}) {
        if (!m_order)
            m_order = collation.collate(m_texts.texts(), tick);
        return *m_order;
    }

private:
    TextInterner m_texts;
    std::vector<std::uint32_t> m_idOf;
    std::optional<Collation::Order> m_order;
};
