#pragma once

#include "TDeathRecord.h"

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

struct Entry {
    enum class Kind { Heading, Record };
    Kind kind = Kind::Record;
    std::string text; // a heading's label; a record's "Surname, Given Names"
    std::string year; // a record's year of death, "-" when it has none
    std::string ref;  // a record's "B/P/L": book, page and line as written, trimmed
};

// "Surname, Given Names" as an entry names a record: each name's runs of blanks one space, "(no name)"
// when it has neither.
std::string entryName(const TDeathRecord& rec);

// The entries of the records, which come in name order. Places are grouped by their place key and
// headed by the form written most often (the one met first in the file of those written as often), in
// collation order of the labels; years ascend; records with neither come last, under "not given".
std::vector<Entry> indexEntries(By by, std::span<const PDeathRecord> recordsInNameOrder,
                                const Collation& collation);

} // namespace printed_index
