#pragma once

#include "Mark.h"
#include "MarkProblem.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Whose value stays when a mark file and the database disagree.
enum class MergePreference { Mine, Theirs };

// One field on which the two marks of a record disagree: both have a value and they differ.
struct MarkConflict {
    MarkKey key;
    QString field; // "status" or "note"
    QString mine;  // as the user reads them: a status name, the note
    QString theirs;
    bool tookTheirs = false;
};

struct MergedMark {
    Mark mark;
    std::vector<MarkConflict> conflicts;
};

// Merges a mark from elsewhere into the user's own, field by field: an empty field (no star, no
// status, no note) takes the other side's value, equal values stay, and two different values are a
// conflict that keeps the preferred side. So merging never empties a field and never loses a value
// silently: every value not kept is in the conflicts.
MergedMark mergeMark(const Mark& mine, const Mark& theirs, MergePreference prefer);

// What merging a mark file did.
struct MergeReport {
    MarkProblem error; // when nothing was merged for the database; none when it worked
    // The file's lines that cannot be taken (nothing was merged either), or why it cannot be read.
    std::vector<MarkFileProblem> lineErrors;
    int added = 0;     // records that had no mark
    int updated = 0;   // marks that took a value from the file
    int unchanged = 0; // marks the file had nothing to add to
    // The values not taken, and the marks of the file that fit no record of the register (not kept),
    // unless a MergeSink took them as they came.
    std::vector<MarkConflict> conflicts;
    std::vector<MarkKey> unmatched;

    bool ok() const { return error.isEmpty() && lineErrors.empty(); }
};

// Where a merge's conflicts and unmatched marks go as they come, so that a large file's are not held
// at once; without a function they are kept in the report. They hold only when the report is ok: a
// line found bad later takes the whole merge back.
struct MergeSink {
    std::function<void(const MarkConflict&)> conflict;
    std::function<void(const MarkKey& key, int line)> unmatched;
};
