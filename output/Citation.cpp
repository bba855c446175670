#include "Citation.h"

#include "Cp1252.h"
#include "RegisterTitle.h"
#include "TextRoutines.h"

namespace {

QString trimmed(const RecordFields& fields, Field f) {
    return cp1252::decode(text::trimBlanks(fields[static_cast<std::size_t>(f)]));
}

} // namespace

QString citationText(const RecordFields& fields) {
    const QString surname = trimmed(fields, Field::Surname);
    const QString givenNames = trimmed(fields, Field::GivenNames);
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
    const QString died = trimmed(fields, Field::DateOfDeath);
    if (!died.isEmpty())
        text += QLatin1String(", died ") + died;
    return text;
}
