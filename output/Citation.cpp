#include "Citation.h"

#include "Cp1252.h"
#include "RegisterTitle.h"

#include <vector>

namespace {

enum Field : std::size_t { Book = 0, Page = 1, Line = 2, Surname = 3, GivenNames = 4, DateOfDeath = 14 };

bool isBlank(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 1 && b <= 32;
}

QString trimmed(std::string_view bytes) {
    while (!bytes.empty() && isBlank(bytes.front()))
        bytes.remove_prefix(1);
    while (!bytes.empty() && isBlank(bytes.back()))
        bytes.remove_suffix(1);
    return cp1252::Decode(bytes);
}

// The blank-separated words of the bytes.
std::vector<std::string_view> blankSeparated(std::string_view bytes) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !isBlank(bytes[i]))
            continue;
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
        text += cp1252::Decode(word);
    }
    return text;
}

// A date part that says only that it is not known: dashes and question marks.
bool onlyUnknown(std::string_view word) { return word.find_first_not_of("-?") == std::string_view::npos; }

} // namespace

QString CitationText(const RecordFields& fields) {
    // Names and date as words: the runs of blanks between them count as one space.
    const QString surname = joined(blankSeparated(fields[Surname]));
    const QString givenNames = joined(blankSeparated(fields[GivenNames]));
    QString name;
    if (!surname.isEmpty() && !givenNames.isEmpty())
        name = surname + QLatin1String(", ") + givenNames;
    else if (!surname.isEmpty())
        name = surname;
    else if (!givenNames.isEmpty())
        name = givenNames;
    else
        name = QStringLiteral("(no name)");

    QString text = QLatin1String(RegisterTitle) + QLatin1String(", Book ") + trimmed(fields[Book]) +
                   QLatin1String(", Page ") + trimmed(fields[Page]) + QLatin1String(", Line ") +
                   trimmed(fields[Line]) + QLatin1String(": ") + name;
    std::vector<std::string_view> dateParts = blankSeparated(fields[DateOfDeath]);
    std::erase_if(dateParts, onlyUnknown);
    if (!dateParts.empty())
        text += QLatin1String(", died ") + joined(dateParts);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}
