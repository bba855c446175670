#include "RecordSetSources.h"

Subscription RecordSetSources::add(QString name, unsigned uses, Provider provider) {
    return m_sources.add({std::move(name), uses, std::move(provider)});
}

std::vector<RecordSetSources::Offer> RecordSetSources::offers(Use use) const {
    std::vector<Offer> offers;
    m_sources.forEach([&](const Source& source) {
        if (source.uses & use)
            offers.push_back({source.name, source.provider()});
    });
    return offers;
}
