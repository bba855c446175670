// The window in the user's language, as the program starts it from the locale (LANG=es_ES.UTF-8,
// LANG=de_DE.UTF-8): every window opened and every text on it looked at, the message boxes, Qt's own
// dialogs, the charts and the printed pages too. A text fails when it is still the English one (the
// register's texts, names and numbers aside) or when it is wider than the control that shows it.
// MRV_TEST_LANGUAGE says which language the locale must have chosen; with MRV_ARTIFACTS, a screenshot of
// each window goes there.
#include "FontSetup.h"
#include "FormFixture.h"
#include "LanguageCommands.h"
#include "LocalisedLook.h"
#include "RecentRegisters.h"
#include "RecordSetModel.h"
#include "WindowTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>

namespace {

QString shownName(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QStringList pdfWords(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

} // namespace

class LocalisedWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowSpeaksTheLanguageAndFits();
    void theFixedWindowKeepsItsGeometry();
    void qtsOwnDialogsSpeakTheLanguage();
    void printedPagesSpeakTheLanguage();
    void aChosenLanguageIsKeptForTheNextStart();

private:
    void open();
    void look(const QString& where, const QString& text);
    void lookAtWidget(QWidget* w);
    void lookAtWindow(QWidget* window);
    void lookAtOpenWindows();
    void screenshot(QWidget* window, const QString& name);
    void keep(const QString& file);
    void report();

    QTemporaryDir m_home;
    Vocabulary m_words;
    QString m_language;
    QSet<QString> m_data = dataControls();
    QStringList m_problems;
};

void LocalisedWindowTest::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-localised-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // As the program starts: the language the locale's variables choose, Qt's catalogues with it.
    Translation::install(*qApp, LanguageCommands::startLanguage());
    m_language = Translation::installed().language();
    QCOMPARE(m_language, QString::fromLatin1(qgetenv("MRV_TEST_LANGUAGE")));
    QVERIFY(m_words.load(QStringLiteral(MRV_TRANSLATIONS_DIR "/mrv-viewer_%1.ts").arg(m_language)));
    if (m_language == QLatin1String("de"))
        m_words.allow({QStringLiteral("export")});
    setUpFonts();
}

void LocalisedWindowTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

void LocalisedWindowTest::open() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // related.mrv: its first entry, book 1, page 001, line 1, has relatives of every kind.
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/related.mrv"), m_dir->filePath("Obitra.mrv")));
    // The month box in the locale's month names, as the program fills it.
    RegisterBrowser::Options options = testOptions();
    options.monthNames.clear();
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(QLocale::system().monthName(month, QLocale::LongFormat));
    m_form = startWindow(m_dir->path(), m_seam, options);
    find<QComboBox>("cbPage")->setCurrentText(QStringLiteral("001"));
    click("btnGo");
}

void LocalisedWindowTest::look(const QString& where, const QString& text) {
    if (const QString why = m_words.englishIn(text); !why.isEmpty())
        m_problems << QStringLiteral("%1 is English (%2): %3").arg(where, why, text.left(100));
}

void LocalisedWindowTest::lookAtWidget(QWidget* w) {
    if (!w->isVisibleTo(w->window()) || w->objectName().startsWith(QStringLiteral("qt_")))
        return;
    const QString name = shownName(w);
    // The register's texts and a transcription's own headings are as they are written; the program's
    // column titles (looked at with their views) have room in their columns.
    if (auto* header = qobject_cast<QHeaderView*>(w)) {
        if (header->parentWidget()->objectName() != QLatin1String("tvTranscription"))
            for (const QString& why : cutShortTitles(header))
                m_problems
                    << QStringLiteral("%1 of %2: %3").arg(name, shownName(header->parentWidget()), why);
        return;
    }
    if (m_data.contains(w->objectName()) || w->objectName() == QLatin1String("tvTranscription"))
        return;
    if (const QString why = cutShort(w); !why.isEmpty())
        m_problems << QStringLiteral("%1 is cut short: %2").arg(name, why);
    if (w->isWindow())
        look(name + QStringLiteral(" title"), w->windowTitle());
    look(name + QStringLiteral(" hint"), w->toolTip());
    look(name + QStringLiteral(" accessible name"), w->accessibleName());
    if (auto* label = qobject_cast<QLabel*>(w))
        look(name, label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        look(name, button->text());
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        look(name, group->title());
    else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !qobject_cast<QComboBox*>(w->parentWidget()))
        look(name + QStringLiteral(" placeholder"), edit->placeholderText());
    else if (auto* text = qobject_cast<QTextBrowser*>(w))
        look(name, text->toPlainText());
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        const int items =
            firstItemOnly().contains(w->objectName()) ? std::min(1, box->count()) : box->count();
        for (int i = 0; i < box->count(); ++i) {
            if (i < items)
                look(name + QStringLiteral(" item"), box->itemText(i));
            if (const QString why = cutShort(box, box->itemText(i)); !why.isEmpty())
                m_problems << QStringLiteral("%1 item is cut short: %2").arg(name, why);
        }
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) {
            look(name + QStringLiteral(" tab"), tabs->tabText(i));
            look(name + QStringLiteral(" tab hint"), tabs->tabToolTip(i));
        }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
        for (int c = 0; c < view->model()->columnCount(); ++c)
            look(name + QStringLiteral(" column"),
                 view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
}

void LocalisedWindowTest::lookAtWindow(QWidget* window) {
    lookAtWidget(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        lookAtWidget(w);
    for (QAction* a : window->findChildren<QAction*>()) {
        if (namesItself(*a) || a->text().isEmpty())
            continue;
        look(a->objectName(), a->text());
        if (a->toolTip() != Vocabulary::withoutMnemonics(a->text()))
            look(a->objectName() + QStringLiteral(" hint"), a->toolTip());
    }
    // Within one menu, and within one window, each letter Alt reaches stands for one item: a menu's
    // item, or a window's button, group or box with its label.
    const auto share = [this](const QString& where, QHash<QChar, QString>& taken, const QString& text) {
        static const QRegularExpression mnemonic(QStringLiteral("(?<!&)(?:&&)*&([^&])"));
        const QRegularExpressionMatch m = mnemonic.match(text);
        if (!m.hasMatch())
            return;
        const QChar letter = m.captured(1).at(0).toLower();
        if (taken.contains(letter))
            m_problems << QStringLiteral("%1: \"%2\" and \"%3\" share the letter %4")
                              .arg(where, taken[letter], text, letter);
        taken.insert(letter, text);
    };
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QHash<QChar, QString> taken;
        for (QAction* a : menu->actions())
            share(menu->objectName(), taken, a->text());
    }
    QHash<QChar, QString> taken;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            share(shownName(window), taken, b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            share(shownName(window), taken, l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            share(shownName(window), taken, g->title());
    }
}

void LocalisedWindowTest::lookAtOpenWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() || window == m_form.get())
            lookAtWindow(window);
}

void LocalisedWindowTest::screenshot(QWidget* window, const QString& name) {
    const QString folder = QString::fromLocal8Bit(qgetenv("MRV_ARTIFACTS"));
    if (!folder.isEmpty())
        window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name, m_language));
}

void LocalisedWindowTest::keep(const QString& file) {
    const QString folder = QString::fromLocal8Bit(qgetenv("MRV_ARTIFACTS"));
    if (!folder.isEmpty())
        QFile::copy(
            file, QStringLiteral("%1/%2-%3.pdf").arg(folder, QFileInfo(file).completeBaseName(), m_language));
}

void LocalisedWindowTest::report() {
    m_problems.removeDuplicates();
    for (const QString& p : std::as_const(m_problems))
        qWarning("%s", qPrintable(p));
    const bool none = m_problems.isEmpty();
    m_problems.clear();
    QVERIFY2(none, "texts still in English or cut short (above)");
}

void LocalisedWindowTest::everyWindowSpeaksTheLanguageAndFits() {
    open();
    screenshot(m_form.get(), QStringLiteral("main-window"));
    trigger("mnuMark");
    trigger("mnuFindPerson");
    find<QLineEdit>("edSurname")->setText(QStringLiteral("s"));
    click("btnFind");
    trigger("mnuRelatedRecords");
    trigger("mnuMarks");
    trigger("mnuCheckScans");
    m_form->findChild<QAction*>(QStringLiteral("mnuViewPrintList"))->trigger();
    trigger("mnuManual");
    QTest::qWait(100);
    lookAtOpenWindows();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != m_form.get())
            screenshot(window, shownName(window));

    // The headings of the related records (rows of their own in the list).
    const auto* related = static_cast<const RecordSetModel*>(find<QTableView>("tblRelated")->model());
    for (int row = 0; row < related->rowCount(); ++row)
        if (related->isHeading(row))
            look(QStringLiteral("tblRelated heading"), related->index(row, 0).data().toString());

    // The Statistics window, each way of counting whose labels are the program's (not the register's
    // causes and places), its table and its chart as painted.
    trigger("mnuStatistics");
    auto* kind = find<QComboBox>("cbStatsKind");
    for (int k = 0; k < kind->count(); ++k) {
        kind->setCurrentIndex(k);
        QTest::qWait(50);
        lookAtWindow(find<QWidget>("StatsWindow"));
        const QString shown = kind->itemText(k);
        if (shown == QCoreApplication::translate("StatsWindow", "Cause") ||
            shown == QCoreApplication::translate("StatsWindow", "Place"))
            continue;
        const QAbstractItemModel* figures = find<QTableView>("tblStatsFigures")->model();
        for (int row = 0; row < figures->rowCount(); ++row)
            look(QStringLiteral("tblStatsFigures row"), figures->index(row, 0).data().toString());
        TextRecorder painted;
        find<QWidget>("chartStats")->render(&painted);
        for (const QString& t : painted.texts())
            look(QStringLiteral("chart of ") + shown, t);
    }
    screenshot(find<QWidget>("StatsWindow"), QStringLiteral("StatsWindow"));

    // The Keyboard Shortcuts, the About window, the questions and the dialogs of the File menu.
    trigger("mnuKeyboardShortcuts");
    look(QStringLiteral("keyboard shortcuts"), find<QTextBrowser>("manualBrowser")->toPlainText());
    m_seam->onModal = [this](QDialog& dialog) {
        lookAtWindow(&dialog);
        screenshot(&dialog, shownName(&dialog));
    };
    trigger("mnuAbout");
    m_seam->choiceAnswer = 0;
    trigger("mnuPublishSite");
    m_seam->choiceAnswer.reset();
    trigger("mnuExportCsv");
    trigger("mnuPrintIndex");
    trigger("mnuPrintList");
    QFile sheet(m_dir->filePath("sheet.csv"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("Surname,Given,Died\nSmith,John,3/4/1890\n");
    sheet.close();
    m_seam->openAnswer = sheet.fileName();
    trigger("mnuImportTranscription");
    for (const TestSeam::ChoiceQuestion& q : m_seam->choiceQuestions) {
        look(QStringLiteral("question"), q.question);
        for (const QString& choice : q.choices)
            look(QStringLiteral("choice"), choice);
    }

    // Messages: a date that is no date, an empty print list, a language chosen.
    find<QComboBox>("cbDay")->setCurrentText(QStringLiteral("32"));
    click("btnDeathDate");
    click("btnPrintPL");
    trigger("mnuLanguage_en");
    QVERIFY(m_seam->messages.size() >= 3);
    for (const TestSeam::Message& m : m_seam->messages) {
        look(QStringLiteral("message title"), m.title);
        look(QStringLiteral("message"), m.text);
    }
    report();
}

void LocalisedWindowTest::theFixedWindowKeepsItsGeometry() {
    open();
    QCOMPARE(m_form->centralWidget()->size(), QSize(601, 544));
    // Each caption ends before its value and stays on the record view; each value has room for the
    // program's own words it shows (the sex).
    const QRect view = find<QWidget>("Bevel11")->geometry().adjusted(2, 2, -2, -2);
    for (const RecordRow& row : RecordRows) {
        const auto* caption = find<QLabel>(row.captionLabel);
        const auto* value = find<ValueLabel>(row.valueLabel);
        const QRect room(value->x(), value->y(), value->room(), value->height());
        if (!view.contains(caption->geometry()))
            m_problems << QStringLiteral("%1 leaves the record view").arg(row.captionLabel);
        if (caption->geometry().right() >= value->x())
            m_problems << QStringLiteral("%1 runs into its value").arg(row.captionLabel);
        for (const RecordRow& other : RecordRows)
            if (&other != &row && find<QLabel>(other.captionLabel)->geometry().intersects(room))
                m_problems
                    << QStringLiteral("%1 stands in the room of %2").arg(other.captionLabel, row.valueLabel);
    }
    // Each value keeps room for what the register's lines commonly hold there, and the sex for the
    // program's own words.
    const std::pair<const char*, QString> values[] = {
        {"lblBook", QStringLiteral("2")},
        {"lblPage", QStringLiteral("060")},
        {"lblLine", QStringLiteral("17")},
        {"lblRace", QStringLiteral("White")},
        {"lblSex", QCoreApplication::translate("RecordTexts", "Female")},
        {"lblSex", QCoreApplication::translate("RecordTexts", "Male")},
        {"lblAge", QStringLiteral("62?")},
    };
    for (const auto& [name, sample] : values) {
        const auto* value = find<ValueLabel>(name);
        if (value->fontMetrics().horizontalAdvance(sample) > value->room())
            m_problems << QStringLiteral("%1 has no room for \"%2\" (%3 pixels of %4)")
                              .arg(name, sample)
                              .arg(value->room())
                              .arg(value->fontMetrics().horizontalAdvance(sample));
    }
    // The labels of the lower area and of the tabs keep clear of each other and of the boxes.
    const auto apart = [this](const char* a, const char* b) {
        if (find<QWidget>(a)->geometry().intersects(find<QWidget>(b)->geometry()))
            m_problems << QStringLiteral("%1 overlaps %2").arg(a, b);
    };
    apart("Label34", "Label35");
    apart("Label22", "lblPLCount");
    apart("Label21", "Label22");
    apart("Label19", "cbPage");
    apart("Label19", "rgBook");
    report();
}

void LocalisedWindowTest::qtsOwnDialogsSpeakTheLanguage() {
    open();
    // The program's boxes are Qt's: a question's Cancel, a message's OK, the file dialog, in Qt's words
    // for the language (its catalogue, qt6-translations-l10n).
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QVERIFY2(cancel != QLatin1String("Cancel"), "Qt's catalogue for the language is not loaded");
    QtDialogSeam seam;
    QStringList seen;
    const auto inspect = [&seen, this] {
        QTimer::singleShot(200, this, [&seen, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                seen << b->text();
            for (QLabel* l : modal->findChildren<QLabel*>())
                seen << l->text();
            screenshot(modal, QStringLiteral("qt-") + shownName(modal));
            modal->close();
        });
    };
    inspect();
    seam.askConfirm(m_form.get(), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"));
    QVERIFY2(seen.contains(cancel) || seen.contains(QStringLiteral("&") + cancel),
             qPrintable(seen.join(", ")));
    seen.clear();
    inspect();
    seam.askSaveFileName(m_form.get(), QStringLiteral("-"), m_dir->filePath("x.csv"),
                         QStringLiteral("CSV (*.csv)"), nullptr, [](const QString&) { return true; });
    QVERIFY2(seen.contains(QCoreApplication::translate("QFileDialog", "Look in:")) &&
                 !seen.contains(QStringLiteral("Look in:")),
             qPrintable(seen.join(", ")));
    QVERIFY(QCoreApplication::translate("QPrintDialog", "Print") != QLatin1String("Print"));
}

void LocalisedWindowTest::printedPagesSpeakTheLanguage() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed");
    open();
    const auto printed = [this](const char* what) {
        m_seam->pdfFile = m_dir->filePath(QStringLiteral("%1.pdf").arg(what));
        return m_seam->pdfFile;
    };
    // A record sheet carries the captions as the window shows them, never the English ones.
    printed("sheet");
    click("btnPrint");
    const QString text = pdfWords(m_seam->pdfFile).join(QLatin1Char('\n'));
    keep(m_seam->pdfFile);
    for (const RecordRow& row : RecordRows) {
        // The paper has room for every caption in full.
        const QString shown = Translation::installed().text("RecordRows", row.captionText);
        if (!text.contains(shown))
            m_problems << QStringLiteral("the sheet lacks \"%1\"").arg(shown);
        if (shown != QLatin1String(row.captionText) && text.contains(QLatin1String(row.captionText)))
            m_problems << QStringLiteral("the sheet says \"%1\"").arg(row.captionText);
    }
    // The list and the index: their headings and title page in the language.
    m_seam->choiceAnswer = 0;
    m_seam->previewPdf = printed("list");
    trigger("mnuPrintList");
    keep(m_seam->previewPdf);
    const QStringList list = pdfWords(m_seam->previewPdf);
    QVERIFY(list.size() > 3);
    for (const QString& line : list.mid(0, 3))
        look(QStringLiteral("the printed list's head"), line);
    printed("index");
    trigger("mnuPrintIndex");
    keep(m_seam->pdfFile);
    const QStringList index = pdfWords(m_seam->pdfFile);
    QVERIFY(index.size() > 6);
    for (const QString& line : index.mid(1, 6))
        look(QStringLiteral("the index's title page"), line);
    report();
}

void LocalisedWindowTest::aChosenLanguageIsKeptForTheNextStart() {
    open();
    const QString other = m_language == QLatin1String("es") ? QStringLiteral("de") : QStringLiteral("es");
    const auto choose = [this](const QString& language) {
        m_seam->messages.clear();
        auto* item = m_form->findChild<QAction*>(QStringLiteral("mnuLanguage_") + language);
        QVERIFY(item);
        item->trigger();
        QCOMPARE(m_seam->messages.size(), std::size_t(1));
    };
    // The other language, from the next start on; the window stays in its own until then.
    choose(other);
    QCOMPARE(m_seam->messages.front().kind, RegisterView::MessageKind::Information);
    QCOMPARE(LanguageCommands::chosen(), other);
    QCOMPARE(LanguageCommands::startLanguage().language(), other);
    QCOMPARE(Translation::installed().language(), m_language);
    // English is a choice of its own; the system's language gives the choice back to the locale.
    choose(QStringLiteral("en"));
    QCOMPARE(LanguageCommands::startLanguage().language(), QStringLiteral("en"));
    choose(QStringLiteral("system"));
    QCOMPARE(LanguageCommands::chosen(), QString());
    QCOMPARE(LanguageCommands::startLanguage().language(), m_language);
    // A settings file that cannot be written: the choice is said to be lost, and the menu shows what is
    // kept.
    const QString settings = RecentRegisters::settingsFile();
    QFile::remove(settings);
    QVERIFY(QDir().mkpath(settings));
    choose(other);
    QCOMPARE(m_seam->messages.front().kind, RegisterView::MessageKind::Error);
    QVERIFY(m_form->findChild<QAction*>(QStringLiteral("mnuLanguage_system"))->isChecked());
    QVERIFY(!m_form->findChild<QAction*>(QStringLiteral("mnuLanguage_") + other)->isChecked());
    QCOMPARE(LanguageCommands::startLanguage().language(), m_language);
    QVERIFY(QDir(settings).removeRecursively());
    look(QStringLiteral("message"), m_seam->messages.front().text);
    report();
}

QTEST_MAIN(LocalisedWindowTest)
#include "LocalisedWindowTest.moc"
