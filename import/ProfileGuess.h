#pragma once

#include "Profile.h"
#include "Transcription.h"

#include <QString>
#include <QStringList>

#include <optional>

// A profile guessed from a transcription's headers, and from its values where the headers name no
// date of death.
namespace transcription {

// A header as the guess compares it: trimmed, lower-cased, without ".", ":", "'", "’", "_" and "-",
// runs of blanks made one space.
QString guessKey(const QString& header);
// The field whose names hold the header, if any.
std::optional<Field> fieldForHeader(const QString& header);

struct GuessedProfile {
    Profile profile;
    std::vector<int> unmapped; // the columns no field takes (from 0), kept in the notes
};

// Each header takes the first field whose names hold it; a field takes the first column that names it.
// When no header names the date of death or a part of it, the first column of which at least four in
// five values (of the first 200 rows) read as dates is the date of death; "name" is guessed only when
// neither "surname" nor "given" is. A "Death Key" column is left out. The profile names each column by
// its header as written, or by "#N" where the header would not find that column again; options holds
// the reading options the user gave, which the profile keeps.
GuessedProfile guessProfile(const Transcription& transcription, const ReadingOptions& options);

// The guessed profile as mrv-tool --guess prints it: the profile, then "# " comment lines naming the
// columns left unmapped.
QString guessedProfileText(const GuessedProfile& guess, const Columns& columns);

// SOURCE naming column i (from 0) in a profile: its header when that finds it again, else "#N".
SourcePart sourceForColumn(const Columns& columns, int i);

} // namespace transcription
