#pragma once

#include "ImportField.h"
#include "Profile.h"
#include "SourceText.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

// A profile applied to the columns of one transcription: for each field the columns (by index) and
// constants that fill it, and for each column whether a field takes it, it is left out, or it is kept
// in the notes.
namespace transcription {

// A column's header as a profile matches it: trimmed, runs of blanks made one, letter case aside.
QString headerKey(const QString& header);

// The columns of a transcription: the headers as written (trimmed), or nothing without a header row.
struct Columns {
    QStringList headers; // empty when the file has no header row
    int count = 0;       // at least headers.size()

    // The name of column i (from 0) in notes and messages: its header, or "#N" when it has none.
    QString label(int i) const;
};

// The column (from 0) a part of a source names, or -1: a constant, or a header no column has.
int columnOf(const SourcePart& part, const Columns& columns);

struct PlanSource {
    bool constant = false;
    int column = 0;       // from 0
    std::string bytes;    // a constant's register bytes
    bool lacking = false; // the constant holds characters the code page lacks
    std::string utf8;     // the constant as written
};

struct ImportPlan {
    enum class Role : unsigned char { Kept, Taken, Ignored };

    std::array<std::vector<PlanSource>, FieldCount> sources; // by field; Ignore unused
    std::array<bool, FieldCount> mapped{};                   // the profile names the field
    std::vector<Role> roles;                                 // by column; columns beyond are kept
    std::vector<std::string> keptLabels;                     // by column, register bytes
    Encoding encoding = Encoding::Utf8;
    bool dayFirst = false;

    Role roleOf(std::size_t column) const { return column < roles.size() ? roles[column] : Role::Kept; }
};

struct PlanResult {
    ImportPlan plan;
    std::vector<ProfileError> errors; // headers the file lacks
    bool ok() const { return errors.empty(); }
};

PlanResult makePlan(const Profile& profile, const Columns& columns, Encoding encoding, bool dayFirst);

} // namespace transcription
