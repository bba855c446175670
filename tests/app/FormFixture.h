#pragma once

#include "TForm1.h"
#include "TestSeam.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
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

// A control under root (a window or anything it owns) found by objectName; a name it lacks ends the run.
template <class W = QWidget> W* control(const QObject* root, const char* name) {
    auto* w = root->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// What the window's test classes share: the window under test (started with startWindow in a working
// folder of its own), the seam that answers its questions, and its controls found by objectName.
class WindowTest : public QObject {
protected:
    // A control of the window, or of a window it owns (the Find window); a name it lacks ends the run.
    template <class W = QWidget> W* find(const char* name) const { return control<W>(m_form.get(), name); }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    void click(const char* button) { QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    TestSeam* m_seam = nullptr;
    std::unique_ptr<TForm1> m_form;
};
