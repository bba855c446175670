#include "MarkMerge.h"

namespace {

// Merges one field; empty and equal values never conflict.
template <typename T, typename Show>
void mergeField(T& mine, const T& theirs, const T& empty, const char* field, MergedMark& out,
                MergePreference prefer, Show show) {
    if (theirs == empty || theirs == mine)
        return;
    if (mine == empty) {
        mine = theirs;
        return;
    }
    const bool tookTheirs = prefer == MergePreference::Theirs;
    out.conflicts.push_back({out.mark.key, QLatin1String(field), show(mine), show(theirs), tookTheirs});
    if (tookTheirs)
        mine = theirs;
}

} // namespace

MergedMark mergeMark(const Mark& mine, const Mark& theirs, MergePreference prefer) {
    MergedMark out{mine, {}};
    // A star is set or not: only a set star is a value, so stars never conflict.
    out.mark.star = mine.star || theirs.star;
    mergeField(out.mark.status, theirs.status, MarkStatus::None, "status", out, prefer, &statusName);
    mergeField(out.mark.note, theirs.note, QString(), "note", out, prefer,
               [](const QString& s) { return s; });
    return out;
}
