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
std::string StripDashes(std::string_view s);
std::string DashesToZeros(std::string_view s);
// Day of November that was Thanksgiving in a year (Gregorian calendar): the last Thursday up to 1938
// (22..30), the 23rd, 21st and 20th in 1939 to 1941, the fourth Thursday from 1942 on.
int ThanksgivingDay(int year);
// A parent's name surname first ("John Smith Jr." gives "Smith, John, Jr."). A name with a parenthesis
// and "Unknown" is kept as written, without its star and trimmed ("Unknown (not given)"); a text that
// names nobody (isNoParentName) is kept as written.
std::string NormalizeParentName(std::string_view name);
// Whether a parent's name written so is no name at all: the text, already lower-cased (at least A to Z),
// with every run of blanks one space and no blank at either end, holds "see page", or is, one pair of
// enclosing "(" ")" or "[" "]" taken off and trimmed again, "unknown", "not given", "not known",
// "not stated", "none", "illegible" or "?".
bool isNoParentName(std::string_view lowerCollapsed);

struct DeathKeyResult {
    std::string key;      // eight digits
    std::string yearText; // digits of the year, for the year list; empty when the year is 0
};
// nullopt when the date cannot be built (a Thanksgiving date in a year beyond 9999).
std::optional<DeathKeyResult> MakeDeathKey(std::string_view month, std::string_view day,
                                           std::string_view year);

// The text a place of death is listed under ("near X" becomes "X, near"; "---" marks removed).
std::string placeOfDeathListText(std::string_view storedPlace);
// The text a place of interment is listed under ("---" marks removed, trimmed).
std::string placeOfInterListText(std::string_view storedPlace);

// Reads every line of a register's text into records, in file order, and builds the box lists and
// the sort keys. Each non-empty line is one record (a last line holding only the DOS end-of-file
// mark excepted); filling a record stops silently at the first column its line lacks. The text is
// read in parts on every core; the result is the same as from one part. Throws std::bad_alloc when
// the memory runs out; nothing of the register is kept then.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;
// A smaller text is read in one part: it is done before another thread would have started.
inline constexpr std::size_t ImportInPartsFrom = 256 * 1024;
struct ImportOptions {
    // Told now and then how many bytes of the text are done.
    ImportProgress progress;
    // How many parts the text is read in; 0: one below ImportInPartsFrom, else one for each core.
    std::size_t parts = 0;
    // Told, from any thread, of stretches [from, to) of the text that will not be looked at again.
    std::function<void(std::size_t from, std::size_t to)> doneWith;
    // The records and their keys alone, for a few lines read to search them: nothing is collated and the
    // box lists stay empty (a sort collates its keys when it is first asked for).
    bool recordsOnly = false;
};
std::unique_ptr<LoadedRegister> LoadRecords(std::string_view text, const Collation& collation,
                                            const ImportOptions& options = {});
