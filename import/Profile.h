#pragma once

#include "ImportField.h"
#include "SourceText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A profile: which column of a transcription fills which field, in a small text file a society shares
// with its volunteers. One "FIELD = SOURCE" a line; blank lines and lines beginning with "#" are
// comments; "delimiter = ;", "encoding = windows-1252", "header = no" and "day-first = yes" set the
// reading options. SOURCE is a column's header as written, "#N" for the N-th column, several of them
// joined by " + ", or a text in double quotes that every row gets; nothing leaves the field empty.
// Field names and option names are read in any letter case.
namespace transcription {

struct SourcePart {
    enum class Kind { Header, Column, Constant };
    Kind kind = Kind::Header;
    QString text;   // the header as written, or the constant
    int column = 0; // #N: N, from 1

    static SourcePart header(const QString& h) { return {Kind::Header, h, 0}; }
    static SourcePart columnNumber(int n) { return {Kind::Column, {}, n}; }
    static SourcePart constant(const QString& c) { return {Kind::Constant, c, 0}; }
    bool operator==(const SourcePart&) const = default;
};

struct FieldSource {
    Field field = Field::Ignore;
    std::vector<SourcePart> parts;
    int line = 0; // where the profile file gave it, from 1 (0: not read from a file)
    bool operator==(const FieldSource&) const = default;
};

struct ReadingOptions {
    std::optional<char> delimiter;
    std::optional<Encoding> encoding;
    std::optional<bool> header;
    std::optional<bool> dayFirst;
    bool operator==(const ReadingOptions&) const = default;
};

struct Profile {
    ReadingOptions options;
    std::vector<FieldSource> fields; // at most one line a field, but any number of ignore lines
    bool operator==(const Profile&) const = default;
};

// What is wrong with a line of a profile.
struct ProfileError {
    enum class Kind {
        NoEquals,      // text: the line
        UnknownField,  // text: the name
        FieldTwice,    // text: the field
        BadSource,     // text: the source
        BadOption,     // text: the value; option: the option
        UnknownHeader, // text: the header (found when the profile meets a file)
    };
    int line = 0;
    Kind kind = Kind::NoEquals;
    QString text;
    QString option;
};

struct ProfileRead {
    Profile profile;
    std::vector<ProfileError> errors;
    bool ok() const { return errors.empty(); }
};

ProfileRead parseProfile(const QString& text);
// The profile as a file holds it; comments, when given, follow the lines (each written as "# " and
// the comment).
QString profileText(const Profile& profile, const QStringList& comments = {});
// SOURCE as a profile writes it.
QString sourceText(const std::vector<SourcePart>& parts);

// A delimiter as a profile or the command line names it: one character (not a quote, a line break or a
// blank other than TAB), or "tab" / "\t" for TAB.
std::optional<char> delimiterNamed(const QString& name);
QString delimiterName(char delimiter);

// The error as mrv-tool reports it ("profile line 3: unknown field \"surnme\"").
std::string describe(const ProfileError& error);

} // namespace transcription
