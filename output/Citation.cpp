/*
 * Builds the citation from a record's raw field bytes. Splitting and trimming work on those bytes,
 * and each piece is decoded from CP1252 only when it enters the QString. The words are views into
 * the caller's fields, not copies, so the bytes behind the fields must stay in place until
 * citationText returns.
 */
#include "Citation.h"

#include "Cp1252.h"
#include "RegisterTitle.h"
#include "TextRoutines.h"

#include <vector>

namespace {

std::string_view field(const RecordFields& fields, Field f) { return fields[static_cast<std::size_t>(f)]; }

QString trimmed(const RecordFields& fields, Field f) {
    return cp1252::decode(text::trimBlanks(field(fields, f)));
}

// The blank-separated words of the bytes.
std::vector<std::string_view> blankSeparated(std::string_view bytes) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The loop runs one step past the last byte, so the end of the text closes the last word just
    // as a blank does. The bounds test comes first, which keeps bytes[bytes.size()] from being
    // read.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !text::isBlank(bytes[i]))
            continue;
        // Adjacent blanks leave i equal to start, so no empty word is stored: in "A  B" the second
        // blank comes at i = 2 with start = 2.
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

QString citationText(const RecordFields& fields) {
    // Names and date as words: the runs of blanks between them count as one space.
    const QString surname = joined(blankSeparated(field(fields, Field::Surname)));
    const QString givenNames = joined(blankSeparated(field(fields, Field::GivenNames)));
    QString name;
    if (!surname.isEmpty() && !givenNames.isEmpty())
        name = surname + QLatin1String(", ") + givenNames;
    else if (!surname.isEmpty())
        name = surname;
    else if (!givenNames.isEmpty())
        name = givenNames;
    else
        name = QStringLiteral("(no name)");

    QString text = QLatin1String(RegisterTitle) + QLatin1String(", Book ") + trimmed(fields, Field::Book) +
                   QLatin1String(", Page ") + trimmed(fields, Field::Page) + QLatin1String(", Line ") +
                   trimmed(fields, Field::Line) + QLatin1String(": ") + name;
    std::vector<std::string_view> dateParts = blankSeparated(field(fields, Field::DateOfDeath));
    std::erase_if(dateParts, onlyUnknown);
    if (!dateParts.empty())
        text += QLatin1String(", died ") + joined(dateParts);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}
