#include "FontSetup.h"
#include "TForm1.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // Ties the window to mrv-viewer.desktop, so that desktops show its name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("mrv-viewer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mrv-viewer.png")));
    SetUpFonts();

    RegisterBrowser::Options options;
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(locale.monthName(month, QLocale::LongFormat));

    TForm1 form(options);
    form.show();
    return app.exec();
}
