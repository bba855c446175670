// File > Import Transcription... on the real main window (offscreen): the columns' boxes chosen from
// the keyboard, the preview and the report following, a click from the report to its row, profiles
// saved and loaded, Import writing the register and the window opening it.
#include "FieldHeader.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "ImportDialog.h"
#include "TestSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

namespace {

// A society's sheet: semicolons, its own headers, a date that reads as none, a note over two lines.
const QByteArray Sheet = "Last Name;First Name;Middle Name;Died;Sex;Remarks\r\n"
                         "Smith;John;Henry;3/4/1887;M;\r\n"
                         "Jones;Mary;;Thanksgiving 1890;F;\"born in\r\nCork\"\r\n";

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// expected bytes also fails when the file was never written.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Moves the box down (or up) from the keyboard until it shows text, as a user picks an entry.
void choose(QComboBox* box, const QString& text) {
    box->setFocus();
    // findText gives -1 when no entry has exactly this text. The check below then leaves choose()
    // only: the failure is recorded, but the calling test runs on to its own next check.
    const int wanted = box->findText(text);
    QVERIFY2(wanted >= 0, qPrintable(text));
    while (box->currentIndex() != wanted) {
        const int before = box->currentIndex();
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        // A key press that leaves the index where it was would make the loop endless, so it ends
        // here as a failure.
        QVERIFY(box->currentIndex() != before);
    }
}

// Finds the column by its heading, so the tests do not depend on the order of the register's
// columns. An unknown heading gives a text of its own rather than an empty one, because several
// checks expect an empty cell and would otherwise pass on a misspelt heading.
QString cell(QTableView* table, int row, const QString& header) {
    const QAbstractItemModel* m = table->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == header)
            return m->index(row, c).data().toString();
    return QStringLiteral("(no column %1)").arg(header);
}

// Returns the whole report in model order, so that comparing lists catches a surplus line as well
// as a missing one.
QStringList reportLines(QListView* list) {
    QStringList lines;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        lines << list->model()->index(r, 0).data().toString();
    return lines;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test slot, so each test has
// its own folder, sheet and window. The tests put their answers to the file questions in m_seam
// beforehand and do their work on the dialog inside the function they hand to importSheet.
class ImportWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void choicesChangeThePreviewAndTheReportAndImportOpensTheRegister();
    void neverWritesOverTheTranscription();
    void profilesAreSavedAndLoaded();
    void optionsReadTheFileAgain();

private:
    // File > Import Transcription... on the sheet, with work done in the window while it is open.
    void importSheet(const std::function<void(ImportDialog&)>& work);
    template <class W> static W* in(QWidget& dialog, const char* name) { return control<W>(&dialog, name); }
    // Columns count from 1 here, as a reader of the sheet counts them, and the header's boxes from
    // 0: column 3, "Middle Name", is box(2).
    static QComboBox* fieldBox(QWidget& dialog, int column) {
        return in<FieldHeader>(dialog, "hdrFields")->box(column - 1);
    }

    // Path of the sheet in the test's own folder; init sets it and importSheet gives it as the
    // answer to the open question.
    QString m_sheet;
};

void ImportWindowTest::initTestCase() {
    QApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
    QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    // QStandardPaths then answers with test locations, so what is stored through it stays out of
    // the user's own folders. It has to be set before the first window starts.
    QStandardPaths::setTestModeEnabled(true);
    setUpFonts();
}

// The register and the sheet are put in the folder before the window starts on it. The register is
// a copy, so the test data stays as it is and can serve for comparison later. When a check fails
// here, Qt Test skips the test slot.
void ImportWindowTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), m_dir->filePath("Obitra.mrv")));
    m_sheet = m_dir->filePath("deaths.csv");
    QFile f(m_sheet);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Sheet);
    f.close();
    m_form = startWindow(m_dir->path(), m_seam);
}

// The window goes first, since destroying the QTemporaryDir deletes the folder the window was
// started on.
void ImportWindowTest::cleanup() {
    m_form.reset();
    m_dir.reset();
}

// The answer and the handler must both be in place before the menu item is triggered, because the
// handler runs while the dialog is open, within trigger(). Each call replaces the handler of the
// call before.
void ImportWindowTest::importSheet(const std::function<void(ImportDialog&)>& work) {
    m_seam->openAnswer = m_sheet;
    // Shows that the handler ran. Without it, a dialog that never opened would skip the checks in
    // work and the test would pass.
    bool shown = false;
    m_seam->onModal = [&](QDialog& d) {
        auto* dialog = qobject_cast<ImportDialog*>(&d);
        // A dialog of another class gives null here. The check returns from the handler alone, so
        // shown stays false and the check after trigger() fails too.
        QVERIFY(dialog);
        shown = true;
        work(*dialog);
    };
    trigger("mnuImportTranscription");
    QVERIFY(shown);
}

void ImportWindowTest::choicesChangeThePreviewAndTheReportAndImportOpensTheRegister() {
    const QString target = m_dir->filePath("deaths.mrv");
    // The question where to save comes only with the click on Import, but its answer can be set
    // this early.
    m_seam->saveAnswer = target;
    importSheet([&](ImportDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import Transcription"));
        QCOMPARE(in<QComboBox>(dialog, "cbDelimiter")->currentText(), QStringLiteral("Semicolon"));
        // The guess, column by column.
        const QStringList guessed = {QStringLiteral("surname"),       QStringLiteral("given"),
                                     QStringLiteral("keep in notes"), QStringLiteral("death-date"),
                                     QStringLiteral("sex"),           QStringLiteral("notes")};
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(fieldBox(dialog, c)->currentText(), guessed[c - 1]);
        auto* reg = in<QTableView>(dialog, "tvRegister");
        auto* report = in<QListView>(dialog, "lvReport");
        QCOMPARE(cell(reg, 0, QStringLiteral("Given Names")), QStringLiteral("John"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Notes")), QStringLiteral("Middle Name: Henry"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Date of Death")), QStringLiteral("Mar 4 1887"));
        // Rows are counted with the header as row 1, so Smith is row 2 and Jones row 3. The line
        // break inside the quoted remark adds no row.
        QCOMPARE(reportLines(report),
                 QStringList{QStringLiteral("Row 3, death-date: date not read: \"Thanksgiving 1890\"")});
        QCOMPARE(in<QLabel>(dialog, "lblReport")->text(),
                 QStringLiteral("1 problem (the register is written all the same):"));

        // A click on the report shows its row.
        auto* rows = in<QTableView>(dialog, "tvTranscription");
        // visualRect gives coordinates of the viewport, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(report->viewport(), Qt::LeftButton, {},
                          report->visualRect(report->model()->index(0, 0)).center());
        QCOMPARE(rows->selectionModel()->selectedRows().size(), 1);
        // Jones is row 1 of the model, counted from 0 without the header, while the vertical
        // heading shows 3, the number the report uses.
        QCOMPARE(rows->selectionModel()->selectedRows().front().row(), 1);
        QCOMPARE(rows->model()->headerData(1, Qt::Vertical).toInt(), 3);

        // The middle name joins the given names; the date goes to the notes.
        choose(fieldBox(dialog, 3), QStringLiteral("given"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Given Names")), QStringLiteral("John Henry"));
        // "Henry" was the only entry in this row's notes, so moving the middle name to the given
        // names leaves them empty.
        QCOMPARE(cell(reg, 0, QStringLiteral("Notes")), QString());
        choose(fieldBox(dialog, 4), QStringLiteral("keep in notes"));
        QCOMPARE(cell(reg, 1, QStringLiteral("Notes")),
                 QStringLiteral("born in Cork; Died: Thanksgiving 1890"));
        // With no column read as a date any more, the date cell is empty and the one problem
        // disappears from the report.
        QCOMPARE(cell(reg, 1, QStringLiteral("Date of Death")), QString());
        QCOMPARE(reportLines(report), QStringList());
        QCOMPARE(in<QLabel>(dialog, "lblReport")->text(),
                 QStringLiteral("No problems: every row reads as it should."));
        // Up to here the choices have changed only the preview; the file may appear only after
        // Import.
        QVERIFY(!QFile::exists(target));

        QTest::mouseClick(in<QPushButton>(dialog, "btnImport"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    });
    // Where to save: beside the sheet, under its name.
    QCOMPARE(m_seam->saveQuestions.back().start, target);
    // Compares the file byte for byte: rows in the sheet's order, Smith first, and quotes around
    // empty fields too. The remark's line break has become a space, and only the text from "Died"
    // carries its heading, as "Remarks" is itself the notes column.
    QCOMPARE(
        readAll(target),
        QByteArray(
            "\"\",\"\",\"\",\"Smith\",\"John Henry\",\"\",\"M\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"Died: 3/4/1887\",\"\"\r\n"
            "\"\",\"\",\"\",\"Jones\",\"Mary\",\"\",\"F\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
            "\"\",\"\",\"\",\"\",\"\",\"\",\"born in Cork; Died: Thanksgiving 1890\",\"\"\r\n"));
    // The window shows the new register, first in name order.
    QCOMPARE(QString::fromStdString(m_form->browser().filePath()), target);
    QCOMPARE(text("lblName"), QStringLiteral("Jones, Mary"));
    QCOMPARE(text("lblNotes"), QStringLiteral("born in Cork; Died: Thanksgiving 1890"));
}

void ImportWindowTest::neverWritesOverTheTranscription() {
    // Two targets are refused: the sheet being imported and the register open in the window.
    for (const QString& refused : {m_sheet, m_dir->filePath("Obitra.mrv")}) {
        m_seam->saveAnswer = refused;
        // Cleared in each round so that the count of one below covers this round only. After the
        // loop, the list holds just the message about Obitra.mrv.
        m_seam->messages.clear();
        importSheet([&](ImportDialog& dialog) {
            QTest::mouseClick(in<QPushButton>(dialog, "btnImport"), Qt::LeftButton);
            // Refused and said why; the window stays for another choice.
            QVERIFY(dialog.isVisible());
        });
        QCOMPARE(m_seam->messages.size(), std::size_t(1));
        QVERIFY2(m_seam->messages.front().text.startsWith(QStringLiteral("Cannot write ")),
                 qPrintable(m_seam->messages.front().text));
    }
    QVERIFY(m_seam->messages.front().text.contains(QStringLiteral("which is never overwritten")));
    // A refusal must come before anything is written, so both files still have to hold their first
    // bytes.
    QCOMPARE(readAll(m_sheet), Sheet);
    QCOMPARE(readAll(m_dir->filePath("Obitra.mrv")),
             readAll(QStringLiteral(TEST_DATA_DIR "/window_register.mrv")));
    // The register on view is still the one it was.
    QCOMPARE(QString::fromStdString(m_form->browser().filePath()).section(QLatin1Char('/'), -1),
             QStringLiteral("Obitra.mrv"));
}

void ImportWindowTest::profilesAreSavedAndLoaded() {
    const QString profile = m_dir->filePath("deaths.profile");
    QFile bad(m_dir->filePath("bad.profile"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The first line is valid and the second names a missing column, so this profile shows whether
    // a failed load applies the lines before the fault.
    bad.write("surname = Last Name\ngiven = Forename\n");
    bad.close();
    QFile good(m_dir->filePath("good.profile"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    // Covers the other kinds of line: a fixed text in quotes, one field made from two columns, and
    // a column left out.
    good.write("book = \"2\"\nname = Last Name + First Name\nignore = Remarks\n");
    good.close();
    importSheet([&](ImportDialog& dialog) {
        choose(fieldBox(dialog, 3), QStringLiteral("given"));
        // The sheet is already open, so the seam's answers can now serve the profile questions.
        m_seam->saveAnswer = profile;
        QTest::mouseClick(in<QPushButton>(dialog, "btnSaveProfile"), Qt::LeftButton);
        QCOMPARE(readAll(profile), QByteArray("surname = Last Name\ngiven = First Name + Middle Name\n"
                                              "death-date = Died\nsex = Sex\nnotes = Remarks\n"));

        // A profile naming a column the sheet lacks changes nothing.
        m_seam->openAnswer = bad.fileName();
        QTest::mouseClick(in<QPushButton>(dialog, "btnLoadProfile"), Qt::LeftButton);
        QCOMPARE(m_seam->messages.size(), std::size_t(1));
        QVERIFY(m_seam->messages.back().text.endsWith(
            QStringLiteral("Line 2: no column is headed \"Forename\"")));
        // Still the choice made by hand, which the failed load must not have reset.
        QCOMPARE(fieldBox(dialog, 3)->currentText(), QStringLiteral("given"));

        m_seam->openAnswer = good.fileName();
        QTest::mouseClick(in<QPushButton>(dialog, "btnLoadProfile"), Qt::LeftButton);
        // Still the one message from the bad profile: the good one loads without a word.
        QCOMPARE(m_seam->messages.size(), std::size_t(1));
        QCOMPARE(fieldBox(dialog, 1)->currentText(), QStringLiteral("name"));
        QCOMPARE(fieldBox(dialog, 2)->currentText(), QStringLiteral("name"));
        QCOMPARE(fieldBox(dialog, 6)->currentText(), QStringLiteral("leave out"));
        // The good profile does not mention "Died", so the column falls back to the notes,
        // although it was guessed as death-date before.
        QCOMPARE(fieldBox(dialog, 4)->currentText(), QStringLiteral("keep in notes"));
        QVERIFY(in<QLabel>(dialog, "lblConstants")->isVisibleTo(&dialog));
        auto* reg = in<QTableView>(dialog, "tvRegister");
        // "Smith John": the last word is the surname.
        QCOMPARE(cell(reg, 0, QStringLiteral("Book")), QStringLiteral("2"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Surname")), QStringLiteral("John"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Notes")),
                 QStringLiteral("Middle Name: Henry; Died: 3/4/1887; Sex: M"));
        // Mary has no middle name, so no entry is made for it, and "born in Cork" is gone because
        // "Remarks" is left out.
        QCOMPARE(cell(reg, 1, QStringLiteral("Notes")), QStringLiteral("Died: Thanksgiving 1890; Sex: F"));
        // A column chosen afterwards leaves the fixed text where it was.
        choose(fieldBox(dialog, 3), QStringLiteral("name"));
        // The three columns now read "Smith John Henry": the last word becomes the surname and the
        // rest the given names.
        QCOMPARE(cell(reg, 0, QStringLiteral("Given Names")), QStringLiteral("Smith John"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Surname")), QStringLiteral("Henry"));
        QCOMPARE(cell(reg, 0, QStringLiteral("Book")), QStringLiteral("2"));
    });
}

// Each change of an option must rebuild the rows, the headings and the boxes together. The header
// box is clicked near its left edge, where its indicator is, since a click on empty space beyond
// the label would not toggle it.
void ImportWindowTest::optionsReadTheFileAgain() {
    importSheet([&](ImportDialog& dialog) {
        auto* rows = in<QTableView>(dialog, "tvTranscription");
        QCOMPARE(rows->model()->rowCount(), 2);
        // Without a header the first row is data, and the columns are numbered.
        QTest::mouseClick(in<QCheckBox>(dialog, "chkHeader"), Qt::LeftButton, {}, QPoint(4, 4));
        // The two data rows and the former header row.
        QCOMPARE(rows->model()->rowCount(), 3);
        QCOMPARE(rows->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("#1"));
        QCOMPARE(fieldBox(dialog, 1)->currentText(), QStringLiteral("keep in notes"));
        // Nor do the fourth column's values read as dates often enough for a guess.
        QCOMPARE(fieldBox(dialog, 4)->currentText(), QStringLiteral("keep in notes"));
        // Read with commas, each row is one column.
        choose(in<QComboBox>(dialog, "cbDelimiter"), QStringLiteral("Comma"));
        // The sheet holds no comma, so nothing splits a row, and the number of boxes has to follow
        // the columns down to one.
        QCOMPARE(rows->model()->columnCount(), 1);
        QCOMPARE(in<FieldHeader>(dialog, "hdrFields")->boxCount(), 1);
    });
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
