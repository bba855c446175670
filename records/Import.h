#pragma once

#include "LoadedRegister.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Collation;

// The cleaning rules of the import.
std::string CapitalizeFirst(std::string_view s);
std::string StripDashes(std::string_view s);
std::string DashesToZeros(std::string_view s);
// Day of the month of the fourth Thursday of November (22..28), Gregorian calendar.
int ThanksgivingDay(int year);
std::string NormalizeParentName(std::string_view name);

struct DeathKeyResult {
    std::string key;      // eight digits
    std::string yearText; // digits of the year, for the year list; empty when the year is 0
};
// nullopt when the date cannot be built (a Thanksgiving date in a year beyond 9999).
std::optional<DeathKeyResult> MakeDeathKey(std::string_view month, std::string_view day, std::string_view year);

// The text a place of death is listed under ("near X" becomes "X, near"; "---" marks removed).
std::string PlaceOfDeathListText(std::string_view storedPlace);
// The text a place of interment is listed under ("---" marks removed, trimmed).
std::string PlaceOfInterListText(std::string_view storedPlace);

// Reads every line of a register's text into records, in file order, and builds the box lists and
// the sort keys. Each non-empty line is one record (a last line holding only the DOS end-of-file
// mark excepted); filling a record stops silently at the first column its line lacks. progress, when
// given, is told now and then how many bytes of the text are done. Throws std::bad_alloc when the
// memory runs out; nothing of the register is kept then. A text of twoPartsFrom bytes or more is read
// in two halves on two threads; the result is the same as from one.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;
inline constexpr std::size_t ImportInTwoPartsFrom = 256 * 1024;
std::unique_ptr<LoadedRegister> LoadRecords(std::string_view text, const Collation& collation,
                                            const ImportProgress& progress = {},
                                            std::size_t twoPartsFrom = ImportInTwoPartsFrom);
