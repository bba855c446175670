/*
 * Proposes a profile for a transcription from its headers and, if need be, its values.
 * guessProfile looks up each header in a table of usual names, giving a field to the first column
 * that asks for it, and searches the values for a date of death when no header names one. Columns
 * that found a field become entries through sourceForColumn, which writes them in a form a profile
 * can read back; the others are listed as unmapped, and guessedProfileText turns them into
 * comments.
 */
#include "ProfileGuess.h"

#include "DateReading.h"

#include <QRegularExpression>

#include <array>
#include <initializer_list>

namespace transcription {

namespace {

// Names must be written as guessKey leaves a header, in lower case, with single blanks and without
// the dropped characters, or they cannot match: "fathers name", not "father's name".
struct Names {
    Field field;
    std::initializer_list<const char*> names;
};

// In the order the fields take their columns.
const std::array<Names, 27>& nameTable() {
    // A new entry needs the array size raised here and in the return type.
    static const std::array<Names, 27> table = {{
        {Field::Book, {"book", "volume", "vol", "register book"}},
        {Field::Page, {"page", "pg", "folio", "page no"}},
        {Field::Line, {"line", "entry", "line no", "entry no", "no", "number", "#"}},
        {Field::Surname, {"surname", "last name", "lastname", "family name", "last"}},
        {Field::Given,
         {"given names", "given name", "given", "first name", "first names", "forename", "forenames", "first",
          "christian name"}},
        {Field::Name, {"name", "full name", "deceased", "name of deceased"}},
        {Field::Color, {"color", "colour", "race"}},
        {Field::Sex, {"sex", "gender"}},
        {Field::Age, {"age", "age at death"}},
        {Field::Father, {"father", "fathers name", "name of father"}},
        {Field::Mother, {"mother", "mothers name", "name of mother", "mothers maiden name"}},
        {Field::Parents, {"parents", "parents names"}},
        {Field::Married,
         {"married/single", "marital status", "married single", "conjugal condition", "status"}},
        {Field::Birthplace, {"place of birth", "birthplace", "birth place", "born", "nativity"}},
        {Field::Occupation, {"occupation", "profession", "trade"}},
        {Field::DeathDate, {"date of death", "death date", "died", "date died", "dod"}},
        {Field::DeathMonth, {"month", "month of death"}},
        {Field::DeathDay, {"day", "day of death"}},
        {Field::DeathYear, {"year", "year of death"}},
        {Field::DeathPlace, {"place of death", "death place", "where died", "place"}},
        {Field::Cause, {"cause of death", "cause", "disease"}},
        {Field::Duration, {"duration of illness", "duration", "length of illness"}},
        {Field::IntermentPlace,
         {"place of interment", "cemetery", "burial place", "place of burial", "interment", "buried"}},
        {Field::IntermentDate, {"date of interment", "burial date", "date of burial", "interment date"}},
        {Field::RecordDate, {"date of record", "recorded", "date recorded", "filed"}},
        {Field::Notes, {"notes", "remarks", "comments", "note"}},
        {Field::Ignore, {"death key"}},
    }};
    return table;
}

// The rows whose values the guess looks at.
constexpr std::size_t ValueSample = 200;

} // namespace

QString guessKey(const QString& header) {
    static const QRegularExpression Dropped(QStringLiteral("[.:'\u2019_-]"));
    // Takes in line breaks, so a header wrapped within its cell matches like one on a single line.
    static const QRegularExpression Blanks(QStringLiteral("[\\x01-\\x20]+"));
    QString key = header.trimmed().toLower();
    key.remove(Dropped);
    // Trimmed a second time because dropping characters can bare a blank at either end: "Vol. -"
    // becomes "vol " and then "vol".
    return key.replace(Blanks, QStringLiteral(" ")).trimmed();
}

std::optional<Field> fieldForHeader(const QString& header) {
    const QString key = guessKey(header);
    // The whole key must equal a name; "Date of Death (approx)" finds nothing.
    for (const Names& n : nameTable())
        for (const char* name : n.names)
            if (key == QLatin1String(name))
                return n.field;
    return std::nullopt;
}

// i counts from 0 and "#N" from 1, so the column after the last header, at index 5, is written
// "#6".
SourcePart sourceForColumn(const Columns& columns, int i) {
    if (i >= columns.headers.size())
        return SourcePart::columnNumber(i + 1);
    // A profile line holds no line break: one in a header (a cell wrapped in the spreadsheet), and any
    // other control character, is written as a blank, which finds the same column.
    static const QRegularExpression Controls(QStringLiteral("[\\x01-\\x1f]+"));
    const QString header = QString(columns.headers[i]).replace(Controls, QStringLiteral(" ")).trimmed();
    // The header finds the first column of its name; and a profile reads some texts otherwise.
    bool found = !header.isEmpty() && !header.contains(QChar(u'\0')) &&
                 !header.startsWith(QLatin1Char('"')) && !header.contains(QStringLiteral(" + ")) &&
                 !QRegularExpression(QStringLiteral("^#[0-9]+$")).match(header).hasMatch();
    // Of two columns with the same header key, the first is written by its header and the later
    // one by number. Columns after i need no look, as the header finds the first.
    for (int k = 0; found && k < i; ++k)
        found = headerKey(columns.headers[k]) != headerKey(header);
    return found ? SourcePart::header(header) : SourcePart::columnNumber(i + 1);
}

GuessedProfile guessProfile(const Transcription& t, const ReadingOptions& options) {
    const Columns& columns = t.columns();
    // Indexed by header position as well, so columns.count must not be less than the number of
    // headers.
    std::vector<std::optional<Field>> byColumn(static_cast<std::size_t>(columns.count));
    std::array<bool, FieldCount> taken{};
    if (t.hasHeader()) {
        for (int i = 0; i < columns.headers.size(); ++i) {
            const std::optional<Field> f = fieldForHeader(columns.headers[i]);
            // A second column for a field already taken stays free: with "Cause" and then
            // "Disease", the latter ends up unmapped.
            if (!f || taken[indexOf(*f)])
                continue;
            taken[indexOf(*f)] = true;
            byColumn[static_cast<std::size_t>(i)] = f;
        }
    }
    // Separate surname or given name columns win over a combined one, whose column becomes free
    // again.
    if (taken[indexOf(Field::Name)] && (taken[indexOf(Field::Surname)] || taken[indexOf(Field::Given)]))
        for (std::optional<Field>& f : byColumn)
            if (f == Field::Name)
                f.reset();
    // A single header for the day, month or year is enough to keep the values from being searched.
    const bool dateNamed = taken[indexOf(Field::DeathDate)] || taken[indexOf(Field::DeathMonth)] ||
                           taken[indexOf(Field::DeathDay)] || taken[indexOf(Field::DeathYear)];
    if (!dateNamed) {
        const std::vector<std::vector<std::string>> rows = t.firstRows(ValueSample);
        for (std::size_t c = 0; c < byColumn.size(); ++c) {
            if (byColumn[c])
                continue;
            int values = 0;
            int dates = 0;
            for (const std::vector<std::string>& r : rows) {
                // Short rows and empty cells count neither for nor against the column.
                if (c >= r.size() || r[c].empty())
                    continue;
                ++values;
                dates += looksLikeDate(r[c], t.dayFirst()) ? 1 : 0;
            }
            // Four fifths of the values must look like dates, reckoned in whole numbers: of 10
            // values, 8 pass (40 against 40) and 7 fail (35 against 40). Without the first test an
            // empty column would pass with 0 against 0.
            if (values > 0 && 5 * dates >= 4 * values) {
                byColumn[c] = Field::DeathDate;
                // The leftmost column that passes is taken; further date columns stay unmapped.
                break;
            }
        }
    }
    GuessedProfile guess;
    guess.profile.options = options;
    for (std::size_t c = 0; c < byColumn.size(); ++c) {
        if (!byColumn[c]) {
            guess.unmapped.push_back(static_cast<int>(c));
            continue;
        }
        guess.profile.fields.push_back({*byColumn[c], {sourceForColumn(columns, static_cast<int>(c))}, 0});
    }
    return guess;
}

QString guessedProfileText(const GuessedProfile& guess, const Columns& columns) {
    QStringList comments;
    // As comments these lines are skipped by parseProfile, so they inform the reader without
    // mapping the columns.
    for (const int c : guess.unmapped)
        comments << QStringLiteral("kept in notes: ") + sourceText({sourceForColumn(columns, c)});
    return profileText(guess.profile, comments);
}

} // namespace transcription
