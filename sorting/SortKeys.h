#pragma once

#include "TDeathRecord.h"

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

// Sorts the records in place by the tab's key with the event-driven quicksort; records whose
// keys compare equal end where its compare/swap sequence puts them. The comparisons use
// collation keys computed once per sort, which give the same answers as comparing the texts.
void SortRecords(RecordList& records, int tab, const Collation& collation);
