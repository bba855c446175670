#pragma once

// What the window's texts tests share: which controls show the register's own texts (values, names,
// the boxes' lists) or numbers rather than the program's words.

#include "RecordRows.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QString>

// Controls that show the register's own texts (values, names, lists), file names or numbers.
inline QSet<QString> dataControls() {
    QSet<QString> names{"Label35", "lblPLCount", "lblRelatedName", "rbBook1", "rbBook2", "cbPage", "cbFather",
                        "cbMother", "cbPOD", "cbInter", "edMarkNote", "lblPageImageFile", "edNamePattern",
                        "edSiteFolder", "edSiteTitle",
                        // the languages, each named in itself
                        "cbSiteLanguage"};
    for (const RecordRow& row : RecordRows)
        names << QString::fromLatin1(row.valueLabel);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names << QStringLiteral("SpeedButton") + QChar(letter);
    return names;
}

// Boxes whose first item is the program's ("Any") and the others the register's or the locale's.
inline const QSet<QString>& firstItemOnly() {
    static const QSet<QString> boxes{"cbMonth", "cbDay", "cbYear"};
    return boxes;
}

// Items of menus that name a file (Recent Registers) or a language in itself (View > Language), which
// no translation words.
inline bool namesItself(const QAction& action) {
    const auto* menu = qobject_cast<const QMenu*>(action.parent());
    const QString name = menu ? menu->objectName() : QString();
    return (name == QLatin1String("mnuRecent") && action.objectName() != QLatin1String("mnuClearRecent")) ||
           (name == QLatin1String("mnuLanguage") &&
            action.objectName() != QLatin1String("mnuLanguage_system"));
}
