/*
 * Reads a profile's text into options and field sources, and writes them back. parseProfile goes
 * line by line, trying option names before field names and passing sources through sourceParts and
 * readPart; a bad line adds an error and reading goes on, so one pass gathers the errors of the
 * whole text. sourceText writes with the separator and quote doubling that the reader undoes.
 * Whether a header exists in a transcription is not tested here.
 */
#include "Profile.h"

#include <QRegularExpression>
#include <QStringList>

namespace transcription {

namespace {

// The blanks belong to the separator, so a header such as "A+B" stays whole.
const QString PartSeparator = QStringLiteral(" + ");

std::optional<bool> yesNo(const QString& value) {
    const QString v = value.toLower();
    if (v == QLatin1String("yes"))
        return true;
    if (v == QLatin1String("no"))
        return false;
    return std::nullopt;
}

// SOURCE cut at each " + " outside double quotes.
QStringList sourceParts(const QString& source) {
    QStringList parts;
    bool quoted = false;
    qsizetype from = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        // A doubled quote flips the state twice and so leaves it unchanged, which keeps a " + "
        // later in the same constant from being cut.
        if (source[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && source.mid(i, PartSeparator.size()) == PartSeparator) {
            parts << source.mid(from, i - from);
            from = i + PartSeparator.size();
            // One before the next part, because the loop adds 1. In "A + B" the separator is found
            // at 1, from becomes 4 and i 3.
            i = from - 1;
        }
    }
    // Added even when empty, so a source without a separator gives exactly one part.
    parts << source.mid(from);
    return parts;
}

// Tries a constant, then a column number; what is neither is taken as a header, so that case has
// to come last. An empty part, as in the middle of "A +  + B", is refused.
std::optional<SourcePart> readPart(const QString& written) {
    const QString part = written.trimmed();
    if (part.isEmpty())
        return std::nullopt;
    if (part.startsWith(QLatin1Char('"'))) {
        // A single quote both starts and ends the part, so the length must be tested too.
        if (part.size() < 2 || !part.endsWith(QLatin1Char('"')))
            return std::nullopt;
        QString inner = part.mid(1, part.size() - 2);
        // Inner quotes are doubled; a lone one inside is a mistake.
        if (inner.replace(QStringLiteral("\"\""), QStringLiteral("\x01")).contains(QLatin1Char('"')))
            return std::nullopt;
        // The replace above altered inner in place, so each doubled quote is now \x01 and becomes
        // one quote here: "say ""hi""" gives say "hi".
        return SourcePart::constant(inner.replace(QChar(1), QLatin1Char('"')));
    }
    // Six digits at most keep toInt from overflowing. A longer number does not match and is read
    // as a header, while "#0" matches and is refused below.
    static const QRegularExpression Number(QStringLiteral("^#([0-9]{1,6})$"));
    if (const QRegularExpressionMatch m = Number.match(part); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        if (n < 1)
            return std::nullopt;
        return SourcePart::columnNumber(n);
    }
    return SourcePart::header(part);
}

QString quoted(const QString& text) {
    // Works on a copy, since replace changes the string it is called on.
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

std::optional<char> delimiterNamed(const QString& name) {
    // The second form is two characters, a backslash and a t; a real TAB character passes through
    // the tests below.
    if (name.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0 || name == QLatin1String("\\t"))
        return '\t';
    // Staying below 0x80 means the cast to char keeps the value.
    if (name.size() != 1 || name[0].unicode() >= 0x80)
        return std::nullopt;
    const char c = static_cast<char>(name[0].unicode());
    if (c == '"' || c == '\r' || c == '\n' || (c != '\t' && c >= 0 && c <= ' '))
        return std::nullopt;
    return c;
}

QString delimiterName(char delimiter) {
    return delimiter == '\t' ? QStringLiteral("tab") : QString(QLatin1Char(delimiter));
}

ProfileRead parseProfile(const QString& text) {
    ProfileRead read;
    // "\r\n" stands first so that it counts as one break; otherwise the line numbers in errors
    // would run ahead.
    static const QRegularExpression Breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(Breaks);
    // Marks the fields already given, by indexOf, to find a second line for one.
    std::vector<bool> given(FieldCount, false);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The first "=" divides the line, so a source may contain further ones.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            read.errors.push_back({number, ProfileError::Kind::NoEquals, line, {}});
            continue;
        }
        const QString name = line.left(eq).trimmed().toLower();
        // A TAB delimiter may be written as itself, so only spaces are taken off that value.
        QString value = lines[i].mid(lines[i].indexOf(QLatin1Char('=')) + 1);
        const QString trimmedValue = value.trimmed();
        // Stores a value that could be read, else reports it and leaves the slot as it was. A
        // repeated option is no error: the last readable value stands.
        auto option = [&](auto& slot, auto parsed) {
            if (parsed)
                slot = *parsed;
            else
                read.errors.push_back({number, ProfileError::Kind::BadOption, trimmedValue, name});
        };
        if (name == QLatin1String("delimiter")) {
            while (value.startsWith(QLatin1Char(' ')))
                value.remove(0, 1);
            while (value.endsWith(QLatin1Char(' ')))
                value.chop(1);
            option(read.profile.options.delimiter, delimiterNamed(value));
            continue;
        }
        if (name == QLatin1String("encoding")) {
            option(read.profile.options.encoding, encodingNamed(trimmedValue.toStdString()));
            continue;
        }
        if (name == QLatin1String("header")) {
            option(read.profile.options.header, yesNo(trimmedValue));
            continue;
        }
        if (name == QLatin1String("day-first")) {
            option(read.profile.options.dayFirst, yesNo(trimmedValue));
            continue;
        }
        const std::optional<Field> field = fieldNamed(name.toStdString());
        if (!field) {
            read.errors.push_back({number, ProfileError::Kind::UnknownField, line.left(eq).trimmed(), {}});
            continue;
        }
        if (*field != Field::Ignore && given[indexOf(*field)]) {
            read.errors.push_back({number, ProfileError::Kind::FieldTwice, name, {}});
            continue;
        }
        // Set before the source is read, so a second line for the field is reported even when the
        // first had a bad source.
        given[indexOf(*field)] = true;
        FieldSource source{*field, {}, number};
        // With nothing after the "=" the entry is still added, without parts.
        if (!trimmedValue.isEmpty()) {
            for (const QString& written : sourceParts(trimmedValue)) {
                const std::optional<SourcePart> part = readPart(written);
                if (!part) {
                    read.errors.push_back({number, ProfileError::Kind::BadSource, trimmedValue, {}});
                    // One unreadable part discards those before it, so no half source remains. The
                    // entry is still added, but the error makes ok() false.
                    source.parts.clear();
                    break;
                }
                source.parts.push_back(*part);
            }
        }
        read.profile.fields.push_back(std::move(source));
    }
    return read;
}

QString sourceText(const std::vector<SourcePart>& parts) {
    QStringList written;
    for (const SourcePart& p : parts) {
        switch (p.kind) {
        case SourcePart::Kind::Header: written << p.text; break;
        case SourcePart::Kind::Column: written << QLatin1Char('#') + QString::number(p.column); break;
        case SourcePart::Kind::Constant: written << quoted(p.text); break;
        }
    }
    return written.join(PartSeparator);
}

// Options that are not set get no line, so a reader of the profile is left to find them in the
// file. Fields are written in the order they are held. A comment must be a single line, since text
// after a break in it would be read as a profile line.
QString profileText(const Profile& profile, const QStringList& comments) {
    QString text;
    const ReadingOptions& o = profile.options;
    if (o.delimiter)
        text += QStringLiteral("delimiter = ") + delimiterName(*o.delimiter) + QLatin1Char('\n');
    if (o.encoding)
        text += QStringLiteral("encoding = ") + QString::fromLatin1(encodingName(*o.encoding)) +
                QLatin1Char('\n');
    if (o.header)
        text += QStringLiteral("header = ") + (*o.header ? QStringLiteral("yes") : QStringLiteral("no")) +
                QLatin1Char('\n');
    if (o.dayFirst)
        text += QStringLiteral("day-first = ") +
                (*o.dayFirst ? QStringLiteral("yes") : QStringLiteral("no")) + QLatin1Char('\n');
    for (const FieldSource& f : profile.fields) {
        // Without parts the line is "field =", which parseProfile reads back as an entry without
        // parts.
        const QString source = sourceText(f.parts);
        text += QString::fromLatin1(fieldName(f.field).data(),
                                    static_cast<qsizetype>(fieldName(f.field).size())) +
                (source.isEmpty() ? QStringLiteral(" =") : QStringLiteral(" = ") + source) +
                QLatin1Char('\n');
    }
    for (const QString& comment : comments)
        text += QStringLiteral("# ") + comment + QLatin1Char('\n');
    return text;
}

// The option name is used for BadOption alone; the other kinds are told from the line number and
// the text.
std::string describe(const ProfileError& e) {
    std::string text = "profile line " + std::to_string(e.line) + ": ";
    const std::string value = e.text.toStdString();
    switch (e.kind) {
    case ProfileError::Kind::NoEquals: text += "not FIELD = SOURCE: \"" + value + "\""; break;
    case ProfileError::Kind::UnknownField: text += "unknown field \"" + value + "\""; break;
    case ProfileError::Kind::FieldTwice: text += "the field " + value + " is given twice"; break;
    case ProfileError::Kind::BadSource: text += "cannot read the source \"" + value + "\""; break;
    case ProfileError::Kind::BadOption:
        text += "\"" + value + "\" is no value for " + e.option.toStdString();
        break;
    case ProfileError::Kind::UnknownHeader: text += "no column is headed \"" + value + "\""; break;
    }
    return text;
}

} // namespace transcription
