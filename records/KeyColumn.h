#pragma once

#include "Collation.h"
#include "SortKeyWorker.h"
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
    // Every new text is handed to the worker from now on, so its sort key is ready when needed.
    void collateIn(SortKeyWorker& worker, std::size_t column) {
        m_worker = &worker;
        m_workerColumn = column;
    }

    // The key of the next record (ordinal = the number of records added so far).
    void add(std::string_view text) { m_idOf.push_back(idFor(text)); }
    // The same in two steps, for keys worked out once per distinct text: the text's number, then the
    // next record's key by that number.
    std::uint32_t idFor(std::string_view text) {
        const std::uint32_t known = m_texts.size();
        const std::uint32_t id = m_texts.intern(text);
        if (m_worker && id == known)
            m_worker->add(m_workerColumn, m_texts.text(id));
        return id;
    }
    void addId(std::uint32_t id) { m_idOf.push_back(id); }
    std::size_t records() const { return m_idOf.size(); }

    std::uint32_t idOf(std::uint32_t ordinal) const { return m_idOf[ordinal]; }
    const TextInterner& texts() const { return m_texts; }

    // The collation order of the distinct texts (Collation::collate), worked out on first use.
    const Collation::Order& order(const Collation& collation, const std::function<void()>& tick = {}) {
        if (!m_order) {
            if (m_worker) {
                m_order = Collation::orderOf(m_worker->take(m_workerColumn));
                m_worker = nullptr;
            } else {
                m_order = collation.collate(m_texts.texts(), tick);
            }
        }
        return *m_order;
    }

private:
    SortKeyWorker* m_worker = nullptr;
    std::size_t m_workerColumn = 0;
    TextInterner m_texts;
    std::vector<std::uint32_t> m_idOf;
    std::optional<Collation::Order> m_order;
};
