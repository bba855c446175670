#pragma once

#include "IndexLayout.h"
#include "TDeathRecord.h"
#include "Translation.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Collation;

// The printed index of a register, entry by entry: by surname (the Name tab's order), or under headings
// of the place of interment, the place of death or the year of death. Texts are register bytes.
namespace printed_index {

enum class By { Surname, Interment, Place, Year };

// "surname", "interment", "place", "year".
std::optional<By> parseBy(std::string_view name);

// An entry: a heading's label, or a record's "Surname, Given Names", year of death ("-" when it has none)
// and "B/P/L" (book, page and line as written, trimmed).
using Entry = IndexEntry;

// "Surname, Given Names" as an entry names a record: each name's runs of blanks one space, "(no name)"
// when it has neither.
std::string entryName(const TDeathRecord& rec);

// The entries of the records, which come in name order. Places are grouped by their place key and
// headed by the form written most often (the one met first in the file of those written as often), in
// collation order of the labels; years ascend; records with neither come last, under "not given"
// ("(no name)" and "not given" in the language of words).
std::vector<Entry> indexEntries(By by, std::span<const PDeathRecord> recordsInNameOrder,
                                const Collation& collation,
                                const Translation& words = Translation::installed());

// What the title page of the printed index says under its title: how many records, the years of their
// deaths, the day it was printed (as given), and how to read an entry; in the language of words.
IndexTitlePage titlePage(By by, const QString& title, std::span<const PDeathRecord> records,
                         const QString& printedOn, const Translation& words = Translation::installed());

} // namespace printed_index
