#include "RelatedFinder.h"

#include "RegisterBrowser.h"

#include <algorithm>

bool RelatedFinder::Related::empty() const {
    return std::all_of(positions.begin(), positions.end(),
                       [](const std::vector<int>& g) { return g.empty(); });
}

RelatedFinder::RelatedFinder(const RegisterBrowser& browser) : m_browser(browser) {}

const RelatedIndex& RelatedFinder::index() const {
    const Register& reg = m_browser.currentRegister();
    return reg.index<RelatedIndex>([&reg] { return RelatedIndex::build(reg.contents()); });
}

RelatedRecords RelatedFinder::relatedTo(std::uint32_t ordinal) const { return index().find(ordinal); }

RelatedFinder::Related RelatedFinder::relatedAt(int position) const {
    Related related;
    const RecordList& records = m_browser.records();
    if (position < 0 || position >= static_cast<int>(records.size()))
        return related;
    const RelatedRecords found = relatedTo(records[static_cast<std::size_t>(position)]->Ordinal);
    related.born = found.born;
    for (std::size_t k = 0; k < RelatedKindCount; ++k)
        related.positions[k] = m_browser.positionsOf(m_browser.recordSet(found.groups[k]));
    return related;
}

bool RelatedFinder::isBuilt() const {
    return m_browser.currentRegister().builtIndex<RelatedIndex>() != nullptr;
}

std::size_t RelatedFinder::memoryBytes() const {
    const RelatedIndex* index = m_browser.currentRegister().builtIndex<RelatedIndex>();
    return index ? index->memoryBytes() : 0;
}
