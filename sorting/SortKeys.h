#pragma once

#include "LoadedRegister.h"
#include "TDeathRecord.h"
#include "Tabs.h"

#include <functional>
#include <string>

class Collation;

// The key text (register bytes) a record is ordered by on a tab.
std::string keyText(const TDeathRecord& rec, int tab);

// Sorts the records (a list of the register's records in some order) in place by the tab's key with
// the register's quicksort: records whose keys compare equal end where its compare and swap sequence
// puts them. Each key is compared by its collation rank, which gives the answer comparing the key
// texts would, so the sequence is the one the texts give. A tab outside 0..6 makes every key equal.
// tick, when given, is called now and then during a long sort (to keep a window painted).
void sortRecords(RecordList& records, LoadedRegister& reg, int tab, const Collation& collation,
                 const std::function<void()>& tick = {});
