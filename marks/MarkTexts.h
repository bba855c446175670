/*
 * Builds the messages for a marks database that cannot be used in full: the first sentence names
 * the file, with the platform's own separators, and the shared closing sentence says whether marks
 * are still shown.
 */
#pragma once

// The words the marks database's connection tells the user with, shared by the files of MarkConnection.
#include <QDir>
#include <QString>

namespace marktexts {

inline QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

inline const QString NotShown =
    QStringLiteral("Marks are not shown and cannot be saved; the file is left as it is.");
inline const QString NotShownFiles =
    QStringLiteral("Marks are not shown and cannot be saved; the files are left as they are.");
inline const QString ShownOnly = QStringLiteral("Marks are shown but cannot be changed.");

inline QString readOnlyText(const QString& path) {
    return QStringLiteral("The marks database %1 is read-only. ").arg(shown(path)) + ShownOnly;
}

inline QString cannotOpenText(const QString& path, const QString& why) {
    // Both values go in with one arg() call; with two calls in a row, a "%2" inside the path would
    // be replaced by the reason too.
    return QStringLiteral("The marks database %1 cannot be opened (%2). ").arg(shown(path), why) + NotShown;
}

inline QString notMarksText(const QString& path) {
    return QStringLiteral("%1 is not a marks database. ").arg(shown(path)) + NotShown;
}

} // namespace marktexts
