#include "RecordSetSources.h"

#include <algorithm>

void RecordSetSources::add(QObject* owner, QString name, unsigned uses, Provider provider) {
    std::erase_if(m_sources, [](const Source& s) { return s.owner.isNull(); });
    m_sources.push_back({owner, std::move(name), uses, std::move(provider)});
}

void RecordSetSources::remove(const QObject* owner) {
    std::erase_if(m_sources,
                  [owner](const Source& s) { return s.owner.isNull() || s.owner.data() == owner; });
}

std::vector<RecordSetSources::Offer> RecordSetSources::offers(Use use) const {
    std::vector<Offer> offers;
    for (const Source& source : m_sources)
        if (source.owner && (source.uses & use))
            offers.push_back({source.name, source.provider()});
    return offers;
}
