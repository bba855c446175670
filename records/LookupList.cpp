#include "LookupList.h"

#include "Collation.h"

#include <algorithm>
#include <numeric>

void LookupList::add(std::string_view text) {
    // The same bytes always give the same key, so a form met before cannot add anything.
    if (m_seenForms.find(text) != m_seenForms.end())
        return;
    m_seenForms.emplace(text);
    m_forms.push_back({m_collation->sortKey(text), std::string(text)});
}

std::vector<std::string> LookupList::entries() const {
    std::vector<std::size_t> order(m_forms.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return m_forms[a].key < m_forms[b].key; });
    std::vector<std::string> r;
    r.reserve(order.size());
    const std::string* lastKey = nullptr;
    for (std::size_t i : order) {
        if (lastKey && *lastKey == m_forms[i].key)
            continue; // equal to an entry already listed: the first form met stays
        r.push_back(m_forms[i].text);
        lastKey = &m_forms[i].key;
    }
    return r;
}
