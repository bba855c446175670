#include "FontSetup.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>

QFont pixelFont(const char* family, int pixels, bool bold) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setUpFonts() {
    // Only the regular face: the printed sheet draws the values in plain Tahoma; the screen shows
    // them in another bold face (see ValueLabel::screenFont).
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(tahoma))
        QFontDatabase::addApplicationFont(tahoma);
    // Comic Sans MS has no metric twin; fontconfig's own fallback would pick a calligraphic face.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}
