#pragma once

#include "LoadedRegister.h"
#include "TDeathRecord.h"
#include "Tabs.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class Collation;

// The key text (register bytes) a record is ordered by on a tab.
std::string keyText(const TDeathRecord& rec, int tab);
// The same as a view: of the record's field, or of the buffer for a key joined of several fields
// (valid until the buffer is used again).
using KeyBuffer = std::array<char, 256>;
std::string_view keyView(const TDeathRecord& rec, int tab, KeyBuffer& buffer);

// Sorts the records (a list of the register's records in some order) in place by the tab's key with
// the register's quicksort: records whose keys compare equal end where its compare and swap sequence
// puts them. Each key is compared by its collation rank, which gives the answer comparing the key
// texts would, so the sequence is the one the texts give. A tab outside 0..6 makes every key equal.
// tick, when given, is called now and then during a long sort (to keep a window painted).
void sortRecords(RecordList& records, LoadedRegister& reg, int tab, const Collation& collation,
                 const std::function<void()>& tick = {});
