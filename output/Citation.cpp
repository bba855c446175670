#include "Citation.h"

#include "Cp1252.h"
#include "RegisterTitle.h"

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
    return cp1252::decode(bytes);
}

} // namespace

QString citationText(const RecordFields& fields) {
    const QString surname = trimmed(fields[Surname]);
    const QString givenNames = trimmed(fields[GivenNames]);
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
    const QString died = trimmed(fields[DateOfDeath]);
    if (!died.isEmpty())
        text += QLatin1String(", died ") + died;
    return text;
}
