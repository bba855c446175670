// The register browser's record sets: the sets of its own state, where a set's records stand in the
// current order, and the sources the window's commands offer.
#include "RegisterBrowser.h"

#include "RecordTexts.h"
#include "SortKeys.h"

#include <algorithm>

void RegisterBrowser::addOwnRecordSetSources() {
    constexpr unsigned Export = RecordSetSources::Export;
    constexpr unsigned Print = RecordSetSources::Print;
    const auto add = [this](BrowserText name, unsigned uses, RecordSetSources::Provider provider) {
        m_recordSetSources.add(this, m_view.text(name), uses, std::move(provider));
    };
    add(BrowserText::WholeRegister, Export, [this]() -> std::optional<RecordSet> {
        if (!hasRecords())
            return std::nullopt;
        return wholeRegister();
    });
    add(BrowserText::RecordOnView, Print, [this] { return recordOnView(); });
    add(BrowserText::PrintList, Export | Print, [this]() -> std::optional<RecordSet> {
        if (m_printList.empty())
            return std::nullopt;
        return printListSet();
    });
}

RecordSet RegisterBrowser::recordSet(std::vector<std::uint32_t> ordinals, RecordSet::Order order) const {
    return RecordSet(m_register, std::move(ordinals), order);
}

RecordSet RegisterBrowser::wholeRegister() const {
    std::vector<std::uint32_t> ordinals;
    ordinals.reserve(m_records.size());
    for (PDeathRecord rec : m_records)
        ordinals.push_back(rec->Ordinal);
    return recordSet(std::move(ordinals));
}

std::optional<RecordSet> RegisterBrowser::recordOnView() const {
    if (!hasRecords() || !m_curRecord)
        return std::nullopt;
    return recordSet({m_curRecord->Ordinal});
}

RecordSet RegisterBrowser::printListSet() const {
    std::vector<std::uint32_t> ordinals;
    ordinals.reserve(m_printList.size());
    for (PDeathRecord rec : m_printList)
        ordinals.push_back(rec->Ordinal);
    return recordSet(std::move(ordinals), RecordSet::Order::AsListed);
}

std::vector<int> RegisterBrowser::positionsOf(const RecordSet& set) const {
    std::vector<int> positions;
    if (!set.isOf(*m_register))
        return positions;
    positions.reserve(set.size());
    for (const std::uint32_t ordinal : set.ordinals())
        if (const int p = positionOf(ordinal); p >= 0)
            positions.push_back(p);
    if (set.order() == RecordSet::Order::InCurrentOrder)
        std::sort(positions.begin(), positions.end());
    return positions;
}

RecordList RegisterBrowser::recordsOf(const RecordSet& set) const {
    const std::vector<int> positions = positionsOf(set);
    RecordList records;
    records.reserve(positions.size());
    for (const int p : positions)
        records.push_back(m_records[static_cast<std::size_t>(p)]);
    return records;
}

RecordList RegisterBrowser::inNameOrder(const RecordSet& set) const {
    if (!set.isOf(*m_register))
        return {};
    std::vector<bool> chosen(m_register->size());
    for (const std::uint32_t ordinal : set.ordinals())
        if (ordinal < chosen.size())
            chosen[ordinal] = true;
    // The sort of the whole file order, as the tab sorts it: the records whose names compare equal stand
    // where that sort puts them, which a sort of the set alone might not.
    RecordList byName = m_register->fileOrder();
    sortRecords(byName, m_register->contents(), TabName, *m_collation);
    std::erase_if(byName, [&chosen](PDeathRecord rec) { return !chosen[rec->Ordinal]; });
    return byName;
}

std::vector<SheetTexts> RegisterBrowser::sheetsOf(const RecordSet& set) const {
    std::vector<SheetTexts> sheets;
    for (PDeathRecord rec : recordsOf(set))
        sheets.push_back(sheetOf(*rec));
    return sheets;
}
