#pragma once

#include "RecordRows.h"
#include "SheetTexts.h"
#include "TDeathRecord.h"
#include "Translation.h"

#include <QString>

#include <array>
#include <string_view>

// What one record reads as, wherever it is shown: the record view and the sheets, the record lists
// (Find, Related Records, Statistics, Marks), the exports, the clipboard, the citation, and what is
// published of it. Written here once, so no two views word a record differently.
namespace recordtexts {

// The register's title: the window caption starts with it, and every citation and export names it.
inline constexpr const char* RegisterTitle = "Tolvane County Death Records - Brenholm";

// The title of each field, in record order, as the exports head their columns: "Book", "Page",
// "Line", "Surname", "Given Names", "Color", ..., "Death Key", ..., "Notes" (the exports' titles are
// English, the window translates them).
inline constexpr RecordFields FieldTitles = {
    QT_TRANSLATE_NOOP("RecordFields", "Book"),
    QT_TRANSLATE_NOOP("RecordFields", "Page"),
    QT_TRANSLATE_NOOP("RecordFields", "Line"),
    QT_TRANSLATE_NOOP("RecordFields", "Surname"),
    QT_TRANSLATE_NOOP("RecordFields", "Given Names"),
    QT_TRANSLATE_NOOP("RecordFields", "Color"),
    QT_TRANSLATE_NOOP("RecordFields", "Sex"),
    QT_TRANSLATE_NOOP("RecordFields", "Age"),
    QT_TRANSLATE_NOOP("RecordFields", "Father"),
    QT_TRANSLATE_NOOP("RecordFields", "Mother"),
    QT_TRANSLATE_NOOP("RecordFields", "Married/Single"),
    QT_TRANSLATE_NOOP("RecordFields", "Place of Birth"),
    QT_TRANSLATE_NOOP("RecordFields", "Occupation"),
    QT_TRANSLATE_NOOP("RecordFields", "Death Key"),
    QT_TRANSLATE_NOOP("RecordFields", "Date of Death"),
    QT_TRANSLATE_NOOP("RecordFields", "Place of Death"),
    QT_TRANSLATE_NOOP("RecordFields", "Cause of Death"),
    QT_TRANSLATE_NOOP("RecordFields", "Duration of Illness"),
    QT_TRANSLATE_NOOP("RecordFields", "Place of Interment"),
    QT_TRANSLATE_NOOP("RecordFields", "Date of Interment"),
    QT_TRANSLATE_NOOP("RecordFields", "Date of Record"),
    QT_TRANSLATE_NOOP("RecordFields", "Notes"),
};

// A name as lists, exports and pages give it: "Surname, Given names", or whichever of the two is
// given ("Smith", never "Smith, " or ", John"); empty when neither is.
QString listedName(const QString& surname, const QString& givenNames);
QString listedName(const TDeathRecord& rec);
// The Name row of the record view and of the sheets, as the window has always shown it: the surname,
// ", ", the given names, the comma kept when a part is empty ("Smith, ").
QString nameRow(const TDeathRecord& rec);
// The Sex row: "Female" or "Male" for a field beginning with F or M (either case), otherwise the field
// as written. In the language of words, the program's own by default (the window's; English in
// mrv-tool), here and below.
QString sexWord(std::string_view sex, const Translation& words = Translation::installed());
// The twenty value texts of a record in row order (RecordRows), as the record view shows them.
std::array<QString, RecordRowCount> valueTexts(const TDeathRecord& rec,
                                               const Translation& words = Translation::installed());

// Where a record stands in the books, as the record lists show it: "2 / 002 / 2".
QString bookPageLine(const TDeathRecord& rec);
// The columns the record lists choose from.
enum class ListColumn { RecordNumber, Name, Age, DateOfDeath, PlaceOfDeath, Father, Mother, BookPageLine };
// A record's text in a list column; position is where it stands in the main window's order (the
// record number is one more).
QString listColumnText(ListColumn column, const TDeathRecord& rec, int position);

// How to cite one record: "<register title>, Book B, Page P, Line L: NAME", then ", died DATE" when
// the record's date of death says something, then a full stop (one only, should the text end in "."
// already). Each field is trimmed of blanks (bytes 1 to 32) at both ends first. NAME is the listed
// name with every run of blanks in it one space, or "(no name)". DATE is the date's blank-separated
// words without those of dashes and question marks only ("Jan 19 ----" gives "Jan 19"), joined by
// single spaces. Plain text: the window copies it as it is, the tool escapes it as it prints.
QString citationText(const RecordFields& fields, const Translation& words = Translation::installed());

// The shown record as plain text, as Copy to clipboard copies it: the caption, an empty line, then one
// "Caption  value" line per row. Every line ends in CR LF, the last one too; long lines are kept whole.
QString clipboardText(const SheetTexts& texts);

} // namespace recordtexts
