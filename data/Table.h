#pragma once

#include "Rng.h"
#include "Text.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace mrvgen {

// A list of spellings to draw from, held as Windows-1252 bytes.
class Table {
public:
    Table(std::initializer_list<const char*> items) {
        m_items.reserve(items.size());
        for (const char* t : items)
            m_items.push_back(toCp1252(t));
    }

    const std::string& pick(Rng& r) const { return m_items[r.below(size())]; }

    // Leans towards the front of the table, where the common entries stand.
    const std::string& pickCommon(Rng& r) const {
        const auto a = r.below(size());
        const auto b = r.below(size());
        return m_items[std::min(a, b)];
    }

    std::uint32_t size() const { return static_cast<std::uint32_t>(m_items.size()); }
    const std::string& operator[](std::size_t i) const { return m_items[i]; }

private:
    std::vector<std::string> m_items;
};

} // namespace mrvgen
