#pragma once

#include "KeyColumn.h"
#include "RecordStore.h"
#include "Tabs.h"
#include "TextInterner.h"

#include <array>
#include <string_view>
#include <vector>

// What the import makes of a register: the records in file order, the lists the search boxes offer,
// and each sort order's keys.
struct LoadedRegister {
    RecordStore store;
    RecordList fileOrder; // fileOrder[ordinal]

    // The box lists, register bytes in collation order (father and mother after an "Unknown" first
    // entry was moved to the end).
    std::vector<std::string_view> pages, fathers, mothers, places, interments, years;

    // The sort key of every record for each tab. The Book/Page keys, unique to nearly every record,
    // are filled only when that order is first chosen.
    std::array<KeyColumn, TabCount> keys;

    // Where the list texts live that no key column holds.
    TextInterner pageTexts, placeTexts, intermentTexts, yearTexts;
};
