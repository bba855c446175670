#include "FontSetup.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

void SetUpFonts() {
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    // Comic Sans MS has no metric twin; fontconfig's own fallback would pick a calligraphic face.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}
