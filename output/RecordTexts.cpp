/*
 * Turns a record's Windows-1252 bytes into the strings that views, lists, citations and the
 * clipboard show. Rows and list columns decode the fields as the record gives them, while a
 * citation first trims them or splits them into words, still as bytes, and decodes last. Fixed
 * words are looked up in the Translation the caller passes. clipboardText is the exception: it
 * reads no record and only strings together captions and values that are already prepared. No
 * state is kept between calls.
 */
#include "RecordTexts.h"

#include "Cp1252.h"
#include "TextRoutines.h"

#include <vector>

namespace recordtexts {

namespace {

// The enumerator's value is the index, so Field has to keep the record order of RecordFields.
std::string_view field(const RecordFields& fields, Field f) { return fields[static_cast<std::size_t>(f)]; }

QString trimmed(const RecordFields& fields, Field f) {
    return cp1252::decode(text::trimBlanks(field(fields, f)));
}

// The blank-separated words of the bytes.
std::vector<std::string_view> blankSeparated(std::string_view bytes) {
    // The words are views into the caller's bytes and last only as long as those do.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // Runs one step past the end so that a last word with no blank after it is closed too: "Jan
    // 19" yields its words at i = 3 and i = 6.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !text::isBlank(bytes[i]))
            continue;
        // Nothing lies between two neighbouring blanks, so a run of them adds no empty word.
        if (i > start)
            words.push_back(bytes.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

// The words joined by single spaces, decoded.
QString joined(const std::vector<std::string_view>& words) {
    QString text;
    for (const std::string_view word : words) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += cp1252::decode(word);
    }
    return text;
}

// A date part that says only that it is not known: dashes and question marks.
bool onlyUnknown(std::string_view word) { return word.find_first_not_of("-?") == std::string_view::npos; }

} // namespace

QString listedName(const QString& surname, const QString& givenNames) {
    if (surname.isEmpty() || givenNames.isEmpty())
        return surname + givenNames;
    return surname + QStringLiteral(", ") + givenNames;
}

QString listedName(const TDeathRecord& rec) {
    return listedName(cp1252::decode(rec.Surname()), cp1252::decode(rec.GivenNames()));
}

QString nameRow(const TDeathRecord& rec) {
    return cp1252::decode(rec.Surname()) + QStringLiteral(", ") + cp1252::decode(rec.GivenNames());
}

// Only the first byte decides: "f" and "Fem." both give "Female", while an empty field or one that
// begins with a blank falls through and is shown as it stands.
QString sexWord(std::string_view sex, const Translation& words) {
    char first = sex.empty() ? '\0' : sex.front();
    if (first >= 'a' && first <= 'z')
        first = static_cast<char>(first - 'a' + 'A');
    if (first == 'F')
        return words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "Female"));
    if (first == 'M')
        return words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "Male"));
    return cp1252::decode(sex);
}

std::array<QString, RecordRowCount> valueTexts(const TDeathRecord& rec, const Translation& words) {
    const RecordFields f = rec.fields();
    const auto d = [&f](Field which) { return cp1252::decode(field(f, which)); };
    // Filled by row index, not by field index: the 22 fields make twenty rows because surname and
    // given names share one and the death key has none. A row added to RecordRowIndex stays empty
    // until it is assigned here.
    std::array<QString, RecordRowCount> v;
    v[RowBook] = d(Field::Book);
    v[RowPage] = d(Field::Page);
    v[RowLine] = d(Field::Line);
    v[RowName] = nameRow(rec);
    v[RowRace] = d(Field::Race);
    v[RowSex] = sexWord(field(f, Field::Sex), words);
    v[RowAge] = d(Field::Age);
    v[RowFather] = d(Field::Father);
    v[RowMother] = d(Field::Mother);
    v[RowMrdSgl] = d(Field::MarriedSingle);
    v[RowPOB] = d(Field::PlaceOfBirth);
    v[RowOcc] = d(Field::Occupation);
    v[RowDOD] = d(Field::DateOfDeath);
    v[RowPOD] = d(Field::PlaceOfDeath);
    v[RowCOD] = d(Field::CauseOfDeath);
    v[RowDuration] = d(Field::Duration);
    v[RowPoI] = d(Field::PlaceOfInterment);
    v[RowDateOfInt] = d(Field::DateOfInterment);
    v[RowDateOfRecord] = d(Field::DateOfRecord);
    v[RowNotes] = d(Field::Notes);
    return v;
}

QString bookPageLine(const TDeathRecord& rec) {
    return cp1252::decode(rec.Book()) + QStringLiteral(" / ") + cp1252::decode(rec.Page()) +
           QStringLiteral(" / ") + cp1252::decode(rec.Line());
}

QString listColumnText(ListColumn column, const TDeathRecord& rec, int position) {
    switch (column) {
    // Positions count from 0, so the first record reads "1".
    case ListColumn::RecordNumber: return QString::number(position + 1);
    case ListColumn::Name: return listedName(rec);
    case ListColumn::Age: return cp1252::decode(rec.Age());
    case ListColumn::DateOfDeath: return cp1252::decode(rec.DateOfDeath());
    case ListColumn::PlaceOfDeath: return cp1252::decode(rec.PlaceOfDeath());
    case ListColumn::Father: return cp1252::decode(rec.Father());
    case ListColumn::Mother: return cp1252::decode(rec.Mother());
    case ListColumn::BookPageLine: return bookPageLine(rec);
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new column is not handled above.
    return {};
}

// Built in two steps, the place in the register first and the date of death around it. Each step
// hands all its texts to one arg call, which replaces the markers in a single pass, so a "%1" or
// "%2" inside a field is copied as text and not filled in.
QString citationText(const RecordFields& fields, const Translation& words) {
    // Names and date as words: the runs of blanks between them count as one space.
    QString name = listedName(joined(blankSeparated(field(fields, Field::Surname))),
                              joined(blankSeparated(field(fields, Field::GivenNames))));
    if (name.isEmpty())
        name = words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "(no name)"));
    // The register is cited by its own title, in any language.
    QString text =
        words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "%1, Book %2, Page %3, Line %4: %5"))
            .arg(QLatin1String(RegisterTitle), trimmed(fields, Field::Book), trimmed(fields, Field::Page),
                 trimmed(fields, Field::Line), name);
    std::vector<std::string_view> dateParts = blankSeparated(field(fields, Field::DateOfDeath));
    std::erase_if(dateParts, onlyUnknown);
    if (!dateParts.empty())
        //: A citation (%1), then the record's date of death as the register writes it.
        text = words.text("RecordTexts", QT_TRANSLATE_NOOP("RecordTexts", "%1, died %2"))
                   .arg(text, joined(dateParts));
    // Tested after the date is added, because either the name or the date can come last: a
    // citation ending in "John Jr." gets no second full stop.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

// Captions and values are paired by row index, so both must hold RecordRowCount entries in the
// same order; a row reads "Book:  2".
QString clipboardText(const SheetTexts& texts) {
    const QLatin1String lineEnd("\r\n");
    const QLatin1String captionGap("  ");
    QString text = texts.caption + lineEnd + lineEnd;
    for (int row = 0; row < RecordRowCount; ++row)
        text += texts.captions[row] + captionGap + texts.values[row] + lineEnd;
    return text;
}

} // namespace recordtexts
