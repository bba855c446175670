// Every text the window shows goes through the translation: under a made-up translation that marks
// each text it translates (⟦...⟧), every window is opened and every text on it looked at, the message
// boxes too. Only what comes from the register (record values, names, box lists), numbers and what
// the system's locale words itself (the month names) may stand unmarked.
#include "FontSetup.h"
#include "FormFixture.h"
#include "RecordSetModel.h"
#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const QSet<QString>& FirstItemOnly = firstItemOnly();

bool marked(const QString& text) { return text.contains(QChar(0x27E6)) && text.contains(QChar(0x27E7)); }
bool hasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TranslatableTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextOfEveryWindowIsTranslated();

private:
    void look(const QString& where, const QString& text);
    void lookAtWidget(QWidget* w);
    void lookAtWindows();

    QTemporaryDir m_home;
    QTranslator m_translator;
    QSet<QString> m_data = dataControls();
    QStringList m_untranslated;
};

void TranslatableTest::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("data")));
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer-translatable-test"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    QVERIFY(m_translator.load(QStringLiteral(PSEUDO_QM)));
    QApplication::installTranslator(&m_translator);
    setUpFonts();
}

void TranslatableTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

void TranslatableTest::look(const QString& where, const QString& text) {
    if (hasWords(text) && !marked(text))
        m_untranslated << where + QStringLiteral(": ") + text;
}

void TranslatableTest::lookAtWidget(QWidget* w) {
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    // The register's texts, the About window's credits (names of people), and the toolkit's own
    // buttons (worded by Qt's translation).
    const bool credit =
        w->window()->objectName() == QStringLiteral("TForm2") &&
        (w->objectName() == QStringLiteral("Label1") || w->objectName() == QStringLiteral("Label2"));
    if (credit || m_data.contains(w->objectName()) || w->objectName().startsWith(QStringLiteral("qt_")) ||
        w->objectName().startsWith(QStringLiteral("Scroll")))
        return;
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
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        const int items = FirstItemOnly.contains(w->objectName()) ? std::min(1, box->count()) : box->count();
        for (int i = 0; i < items; ++i)
            look(name + QStringLiteral(" item"), box->itemText(i));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            look(name + QStringLiteral(" tab"), tabs->tabText(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
        for (int c = 0; c < view->model()->columnCount(); ++c)
            look(name + QStringLiteral(" column"),
                 view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
}

void TranslatableTest::lookAtWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() && window != m_form.get())
            continue;
        lookAtWidget(window);
        for (QWidget* w : window->findChildren<QWidget*>())
            lookAtWidget(w);
        for (QAction* a : window->findChildren<QAction*>()) {
            if (namesItself(*a))
                continue;
            look(a->objectName(), a->text());
            // A hint set apart from the text (Qt makes one of the text otherwise).
            if (marked(a->text()))
                look(a->objectName() + QStringLiteral(" hint"), a->toolTip());
        }
    }
}

void TranslatableTest::everyTextOfEveryWindowIsTranslated() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // related.mrv: its first entry, book 1, page 001, line 1, has relatives of every kind.
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/related.mrv"), m_dir->filePath("Obitra.mrv")));
    m_form = startWindow(m_dir->path(), m_seam);
    find<QComboBox>("cbPage")->setCurrentText(QStringLiteral("001"));
    click("btnGo");
    QCOMPARE(QString::fromLatin1(m_form->browser().curRecord()->Surname()), QStringLiteral("Smith"));

    trigger("mnuMark");
    trigger("mnuFindPerson");
    find<QLineEdit>("edSurname")->setText(QStringLiteral("a"));
    click("btnFind");
    trigger("mnuRelatedRecords");
    trigger("mnuStatistics");
    trigger("mnuMarks");
    lookAtWindows();

    // The headings of the related records (rows of their own in the list).
    const auto* related = find<QTableView>("tblRelated");
    const auto* groups = static_cast<const RecordSetModel*>(related->model());
    int headings = 0;
    for (int row = 0; row < groups->rowCount(); ++row)
        if (groups->isHeading(row)) {
            look(QStringLiteral("tblRelated heading"), groups->index(row, 0).data().toString());
            ++headings;
        }
    QVERIFY(headings > 0);

    // A problem of the criteria, the About window, the question of which records to export.
    find<QLineEdit>("edSurname")->clear();
    click("btnFind");
    look(QStringLiteral("errCriteria"), find<QLabel>("errCriteria")->text());
    m_seam->onModal = [this](QDialog& dialog) {
        lookAtWidget(&dialog);
        for (QWidget* w : dialog.findChildren<QWidget*>())
            lookAtWidget(w);
    };
    trigger("mnuAbout");
    trigger("mnuExportCsv");
    QCOMPARE(m_seam->choiceQuestions.size(), std::size_t(1));
    look(QStringLiteral("export question"), m_seam->choiceQuestions[0].question);
    for (const QString& choice : m_seam->choiceQuestions[0].choices)
        look(QStringLiteral("export choice"), choice);

    // The message boxes and their titles.
    find<QComboBox>("cbDay")->setCurrentText(QStringLiteral("32"));
    click("btnDeathDate");
    click("btnPrintPL");
    QVERIFY(m_seam->messages.size() >= 2);
    for (const TestSeam::Message& m : m_seam->messages) {
        look(QStringLiteral("message title"), m.title);
        look(QStringLiteral("message"), m.text);
    }
    m_untranslated.removeDuplicates();
    for (const QString& text : m_untranslated)
        qWarning("untranslated: %s", qPrintable(text));
    QVERIFY2(m_untranslated.isEmpty(), "texts shown without going through the translation (above)");
}

QTEST_MAIN(TranslatableTest)
#include "TranslatableTest.moc"
