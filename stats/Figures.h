#pragma once

#include "TDeathRecord.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The register's figures: how many of a set of records died in each year, month or month of a year, at
// each age, of each cause or group of causes, in each place. One pass over the records for each kind.
namespace figures {

enum class Kind { Year, Month, YearMonth, Age, Cause, CauseGroup, Place };

// "year", "month", "year-month", "age", "cause", "cause-group", "place".
std::optional<Kind> parseKind(std::string_view name);
std::string_view kindName(Kind kind);
inline constexpr std::string_view NotGiven = QT_TRANSLATE_NOOP("Figures", "not given");

struct Row {
    std::string label;                   // register bytes (Windows-1252); the fixed labels are plain ASCII
    bool worded = false;                 // the label is one of the program's own (a month, an age band,
                                         // "not given", a cause group): the window words it
    std::size_t count = 0;               // how many records are counted here
    bool flagged = false;                // year-month only: an unusual month
    std::vector<std::uint32_t> ordinals; // the records counted here, in file order (Detail::Records)
};

struct Table {
    Kind kind = Kind::Year;
    std::vector<Row> rows;
    std::size_t total = 0; // every record counted; each record counts in exactly one row
};

// Whether the rows keep the ordinals of the records they count, for listing them (the window), or only
// count them (mrv-tool).
enum class Detail { Records, CountsOnly };

// The records are given in file order (ascending Ordinal): where groups are labelled by the form met
// first, first means first in the file. Linear in the records, however many distinct labels they give.
Table count(Kind kind, std::span<const PDeathRecord> recordsInFileOrder, Detail detail = Detail::Records);

// The cause group a cause of death (register bytes) is counted under: a group of the table, "Other" or
// "not given"; and every label the cause-group figures can have, in the table's order.
std::string_view causeGroupLabel(std::string_view causeBytes);
std::vector<std::string_view> causeGroupLabels();

// The age bands, youngest first, and the band an Age field falls in.
inline constexpr std::size_t AgeBandCount = 11;
extern const std::string_view AgeBands[AgeBandCount];
std::size_t ageBandOf(std::string_view ageBytes);

} // namespace figures
