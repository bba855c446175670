#pragma once

#include "TForm1.h"
#include "TestSeam.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <memory>

// The options the test windows start with: the en_US collation and English month names, so the tests
// do not depend on the machine's language.
inline RegisterBrowser::Options testOptions() {
    RegisterBrowser::Options options;
    options.localeName = QStringLiteral("en_US");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(english.monthName(month, QLocale::LongFormat));
    return options;
}

// Starts the main window as the program does, in `folder` (its working folder while it is created, so
// it reads that folder's Obitra.mrv unless the options name another register), with a seam that
// answers every question in advance (or another Seam); shows it and waits until it is the active window.
template <class Seam = TestSeam>
std::unique_ptr<TForm1> startWindow(const QString& folder, Seam*& seam,
                                    RegisterBrowser::Options options = testOptions()) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    auto owned = std::make_unique<Seam>();
    seam = owned.get();
    auto form = std::make_unique<TForm1>(std::move(options), std::move(owned));
    QDir::setCurrent(previous);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}
