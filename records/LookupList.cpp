#include "LookupList.h"

#include "Collation.h"

#include <algorithm>
#include <numeric>

void LookupList::add(std::string_view text) {
    // Registers repeat pages, years and places line after line; the same bytes again can never
    // add anything, so such a repeat is not even stored.
    if (!m_spans.empty() && textAt(m_spans.size() - 1) == text)
        return;
    m_spans.push_back({static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint32_t>(text.size())});
    m_bytes.append(text);
}

std::vector<std::string> LookupList::entries() const {
    // Distinct byte forms, each with the position it was first met at.
    std::vector<std::uint32_t> order(m_spans.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int c = textAt(a).compare(textAt(b));
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<std::uint32_t> forms;
    for (std::size_t k = 0; k < order.size(); ++k)
        if (k == 0 || textAt(order[k]) != textAt(order[k - 1]))
            forms.push_back(order[k]);

    // Collation order; among forms that compare equal the one met first stays.
    std::vector<std::string> keys(forms.size());
    for (std::size_t f = 0; f < forms.size(); ++f)
        m_collation->appendSortKey(textAt(forms[f]), keys[f]);
    std::vector<std::uint32_t> byKey(forms.size());
    std::iota(byKey.begin(), byKey.end(), 0u);
    std::sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : forms[a] < forms[b];
    });
    std::vector<std::string> r;
    r.reserve(byKey.size());
    for (std::size_t k = 0; k < byKey.size(); ++k)
        if (k == 0 || keys[byKey[k]] != keys[byKey[k - 1]])
            r.emplace_back(textAt(forms[byKey[k]]));
    return r;
}
