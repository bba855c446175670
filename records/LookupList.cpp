#include "LookupList.h"

#include "Collation.h"

void LookupList::add(std::string_view text) {
    // The same bytes always give the same key, so a form seen before cannot add anything.
    if (!m_seenForms.emplace(text).second)
        return;
    m_byKey.try_emplace(m_collation->sortKey(text), text);
}

std::vector<std::string> LookupList::entries() const {
    std::vector<std::string> r;
    r.reserve(m_byKey.size());
    for (const auto& [key, form] : m_byKey)
        r.push_back(form);
    return r;
}
