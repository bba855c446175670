#pragma once

#include "TDeathRecord.h"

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

// What the import hands over: the records in file order and the box contents.
struct ImportResult {
    std::vector<std::unique_ptr<TDeathRecord>> records;
    std::vector<std::string> pages;     // cbPage items
    std::vector<std::string> fathers;   // cbFather items, "Unknown" first entry moved last
    std::vector<std::string> mothers;   // cbMother items, likewise
    std::vector<std::string> places;    // cbPOD items
    std::vector<std::string> interments; // cbInter items
    std::vector<std::string> years;     // the sorted year list
};

// Fills one record from the columns of a line; stops silently at the first column the line lacks.
// The list callbacks receive what the record adds to each lookup list.
struct RecordSink {
    virtual ~RecordSink() = default;
    virtual void page(std::string_view) = 0;
    virtual void father(std::string_view) = 0;
    virtual void mother(std::string_view) = 0;
    virtual void year(std::string_view) = 0;
    virtual void place(std::string_view) = 0;
    virtual void interment(std::string_view) = 0;
};
void FillRecord(const std::vector<std::string_view>& columns, TDeathRecord& rec, RecordSink& lists);

ImportResult LoadRecords(const std::vector<std::string_view>& lines, const Collation& collation);
