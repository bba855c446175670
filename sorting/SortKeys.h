#pragma once

#include "TDeathRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Collation;

// The tabs of the window, which are also the sort orders.
enum TabIndex : int {
    TabName = 0,
    TabDeath = 1,
    TabPage = 2,
    TabFather = 3,
    TabMother = 4,
    TabPlace = 5,
    TabInterment = 6,
    TabCount = 7
};

// The key text (register bytes) a record is ordered by on a tab.
std::string KeyText(const TDeathRecord& rec, int tab);

using RecordList = std::vector<std::unique_ptr<TDeathRecord>>;

// The collation rank of each text: equal ranks exactly when the texts compare equal, and rank
// order is collation order. Each distinct text is collated once.
std::vector<std::uint32_t> RankTexts(const std::vector<std::string>& texts, const Collation& collation);

// Sorts the records in place by the tab's key with the event-driven quicksort; records whose
// keys compare equal end where its compare/swap sequence puts them. Comparing ranks gives the
// same answer as comparing the key texts, so the sequence is the one the texts would give.
void SortRecords(RecordList& records, int tab, const Collation& collation);

// The same, keeping each tab's ranks (by record ordinal) from one sort to the next: records
// never change after the import, so going back to a tab costs no collation at all.
class RecordSorter {
public:
    explicit RecordSorter(const Collation& collation) : m_collation(collation) {}
    void sort(RecordList& records, int tab);

private:
    const Collation& m_collation;
    std::array<std::vector<std::uint32_t>, TabCount> m_ranks;
};
