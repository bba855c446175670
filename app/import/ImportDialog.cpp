/*
 * Lets the user settle how a transcription is read and which register field each column goes to,
 * and shows the outcome at once. The ImportSession holds the state: a handler writes the user's
 * choice into it, and refresh() then sets the models, boxes and texts from it. Changing an option
 * or loading a profile can change the columns themselves, so those two also rebuild the field
 * boxes before refreshing. Writing the register is left to the importer function passed in.
 */
#include "ImportDialog.h"

#include "DialogSeam.h"
#include "FieldHeader.h"
#include "ImportGuard.h"
#include "ImportModels.h"
#include "Messages.h"
#include "RecordTable.h"
#include "SourceText.h"
#include "TranscriptionFile.h"
#include "Translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QIODevice>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace {

using transcription::ColumnChoice;
using transcription::Field;

// The entries of a column's box, and what each sends the column to.
constexpr int KeepInNotes = -1;
// Both values are negative so that they cannot meet a field's index, which counts from 0.
constexpr int LeaveOut = -2;

void fillFieldBox(QComboBox& box) {
    box.addItem(QCoreApplication::translate("ImportDialog", "keep in notes"), KeepInNotes);
    box.addItem(QCoreApplication::translate("ImportDialog", "leave out"), LeaveOut);
    box.insertSeparator(box.count());
    for (std::size_t f = 0; f < transcription::RegisterFieldCount; ++f)
        box.addItem(importFieldText(transcription::fieldAt(f)), static_cast<int>(f));
    box.insertSeparator(box.count());
    // These are added by name after the loop over the register's own fields. Their values come
    // from indexOf() as in boxData(), so findData() finds them just the same.
    for (const Field f : {Field::Name, Field::DeathDate, Field::Parents})
        box.addItem(importFieldText(f), static_cast<int>(transcription::indexOf(f)));
}

// The reverse of choiceOf(): a column sent to the field with index 3 gives 3 here, and choiceOf(3)
// leads back to that field. A change to the coding has to be made in both.
int boxData(ColumnChoice choice) {
    switch (choice.kind) {
    case ColumnChoice::Kind::Kept: return KeepInNotes;
    case ColumnChoice::Kind::LeftOut: return LeaveOut;
    case ColumnChoice::Kind::Field: return static_cast<int>(transcription::indexOf(choice.field));
    }
    return KeepInNotes;
}

ColumnChoice choiceOf(int data) {
    if (data == KeepInNotes)
        return ColumnChoice::kept();
    if (data == LeaveOut)
        return ColumnChoice::leftOut();
    return ColumnChoice::to(transcription::fieldAt(static_cast<std::size_t>(data)));
}

// The text for one has no place for a number; every other count, 0 included, uses many, so 1200
// rows read "1,200 rows" in English. The callers mark both texts with QT_TRANSLATE_NOOP, because
// the translation tools cannot collect them from a variable.
QString countText(std::size_t n, const char* one, const char* many) {
    return n == 1 ? QCoreApplication::translate("ImportDialog", one)
                  : QCoreApplication::translate("ImportDialog", many)
                        .arg(Translation::installed().locale().toString(static_cast<qulonglong>(n)));
}

QString errorText(const transcription::ProfileError& e) {
    using Kind = transcription::ProfileError::Kind;
    const auto t = [](const char* text) { return QCoreApplication::translate("ImportDialog", text); };
    switch (e.kind) {
    case Kind::NoEquals:
        // The line number goes in first and the profile's own text last, so a "%1" in that text is
        // not taken for a place to fill.
        return t(QT_TRANSLATE_NOOP("ImportDialog", "Line %1 is not FIELD = SOURCE: \"%2\""))
            .arg(e.line)
            .arg(e.text);
    case Kind::UnknownField:
        return t(QT_TRANSLATE_NOOP("ImportDialog", "Line %1: unknown field \"%2\"")).arg(e.line).arg(e.text);
    case Kind::FieldTwice:
        return t(QT_TRANSLATE_NOOP("ImportDialog", "Line %1: the field %2 is given twice"))
            .arg(e.line)
            .arg(e.text);
    case Kind::BadSource:
        return t(QT_TRANSLATE_NOOP("ImportDialog", "Line %1: cannot read the source \"%2\""))
            .arg(e.line)
            .arg(e.text);
    case Kind::BadOption:
        // Text and option go in with one call. Chained, a text containing "%3" would have the
        // option's name put into it.
        return t(QT_TRANSLATE_NOOP("ImportDialog", "Line %1: \"%2\" is no value for %3"))
            .arg(e.line)
            .arg(e.text, e.option);
    case Kind::UnknownHeader:
        return t(QT_TRANSLATE_NOOP("ImportDialog", "Line %1: no column is headed \"%2\""))
            .arg(e.line)
            .arg(e.text);
    }
    return {};
}

QString profileFilter() { return ImportDialog::tr("Profiles (*.profile *.txt);;All files (*)"); }

} // namespace

ImportDialog::ImportDialog(transcription::ImportSession& session, const QString& fileName, DialogSeam& seam,
                           const ImportGuard& guard, std::function<bool(QWidget&)> importer, QWidget* parent)
    : QDialog(parent), m_session(session), m_fileName(fileName), m_seam(seam), m_guard(guard),
      m_importer(std::move(importer)) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Import Transcription"));
    // The order counts: the next two calls work on widgets that must exist by then, and refresh()
    // comes last because it selects an entry in each box that makeFieldBoxes() made.
    buildControls();
    makeFieldBoxes();
    showOptions();
    refresh();
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::makeFieldBoxes() {
    // A section's number in the header serves as the column's number in the session, here and in
    // refresh().
    m_fieldHeader->makeBoxes(fillFieldBox, [this](int column, int index) { fieldChosen(column, index); });
}

void ImportDialog::showOptions() {
    const transcription::Transcription& t = m_session.transcription();
    // Setting the controls would otherwise signal like a change by the user, and a handler could
    // write half-updated options back to the session.
    const QSignalBlocker b1(m_delimiter), b2(m_encoding), b3(m_header), b4(m_dayFirst);
    int at = m_delimiter->findData(QChar::fromLatin1(t.delimiter()));
    // A delimiter that the list does not offer, "|" say, gets an entry of its own, so the box can
    // show what the session really uses.
    if (at < 0) {
        m_delimiter->addItem(tr("\"%1\"").arg(QChar::fromLatin1(t.delimiter())),
                             QChar::fromLatin1(t.delimiter()));
        at = m_delimiter->count() - 1;
    }
    m_delimiter->setCurrentIndex(at);
    // The order of the entries is fixed: index 0 is UTF-8 and 1 is Windows-1252. optionChanged()
    // reads them back the same way.
    m_encoding->setCurrentIndex(t.encoding() == transcription::Encoding::Utf8 ? 0 : 1);
    m_header->setChecked(t.hasHeader());
    m_dayFirst->setChecked(t.dayFirst());
}

void ImportDialog::refresh() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_rowsModel->refresh();
    m_registerModel->refresh();
    m_reportModel->refresh();
    for (int c = 0; c < m_fieldHeader->boxCount(); ++c) {
        QComboBox* box = m_fieldHeader->box(c);
        // Does not come back through fieldChosen(), since the header listens to activated, which a
        // change in code does not send.
        box->setCurrentIndex(box->findData(boxData(m_session.choice(c))));
    }
    // What a loaded profile gives that no column shows: its fixed texts.
    QStringList constants;
    for (const transcription::FieldSource& f : m_session.profile().fields)
        for (const transcription::SourcePart& p : f.parts)
            if (p.kind == transcription::SourcePart::Kind::Constant)
                constants << importFieldText(f.field) + QStringLiteral(" = \"") + p.text + QLatin1Char('"');
    m_constants->setVisible(!constants.isEmpty());
    m_constants->setText(tr("Every row also gets: %1").arg(constants.join(QStringLiteral(", "))));
    m_summary->setText(tr("%1: %2, read as %3")
                           .arg(m_fileName,
                                countText(m_session.rowCount(), QT_TRANSLATE_NOOP("ImportDialog", "1 row"),
                                          QT_TRANSLATE_NOOP("ImportDialog", "%1 rows")),
                                m_session.transcription().encoding() == transcription::Encoding::Utf8
                                    ? QStringLiteral("UTF-8")
                                    : QStringLiteral("Windows-1252")));
    // Each row of the report model counts as one problem. Problems do not hold up the import; only
    // a transcription without rows disables the button.
    const std::size_t problems = static_cast<std::size_t>(m_reportModel->rowCount());
    m_reportCount->setText(
        problems == 0
            ? tr("No problems: every row reads as it should.")
            : countText(
                  problems,
                  QT_TRANSLATE_NOOP("ImportDialog", "1 problem (the register is written all the same):"),
                  QT_TRANSLATE_NOOP("ImportDialog", "%1 problems (the register is written all the same):")));
    m_import->setEnabled(m_session.rowCount() > 0);
    QApplication::restoreOverrideCursor();
}

void ImportDialog::fieldChosen(int column, int index) {
    const QVariant data = m_fieldHeader->box(column)->itemData(index);
    // The separators in the box carry no data, and toInt() would turn that into 0, the index of a
    // real field.
    if (!data.isValid())
        return;
    m_session.choose(column, choiceOf(data.toInt()));
    // Every box is read back, not just this one, so they all show what the session holds after the
    // choice.
    refresh();
}

void ImportDialog::optionChanged() {
    // Starts from the session's present options, so that any without a control here keep their
    // values.
    transcription::ReadingOptions given = m_session.options();
    given.delimiter = m_delimiter->currentData().toChar().toLatin1();
    given.encoding = m_encoding->currentIndex() == 0 ? transcription::Encoding::Utf8
                                                     : transcription::Encoding::Windows1252;
    given.header = m_header->isChecked();
    given.dayFirst = m_dayFirst->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_session.setOptions(given);
    QApplication::restoreOverrideCursor();
    // The rows come first: a new delimiter can split them into more or fewer columns, and
    // makeBoxes() makes one box for each section the header has at that moment. The new boxes show
    // no choices until refresh() sets them.
    m_rowsModel->refresh();
    makeFieldBoxes();
    refresh();
}

// Takes a row's number in the file, which rowNumbered() turns into its index in the session; a
// number without a row is ignored. Both tables list the rows in the session's order, so one index
// serves both.
void ImportDialog::showRow(int fileRow) {
    const std::optional<std::size_t> row = m_session.rowNumbered(fileRow);
    if (!row)
        return;
    for (QTableView* table : {m_rows, m_register}) {
        table->selectRow(static_cast<int>(*row));
        table->scrollTo(table->model()->index(static_cast<int>(*row), 0));
    }
}

void ImportDialog::loadProfile() {
    const std::optional<QString> path = m_seam.askOpenFileName(
        this, tr("Load Profile"), QFileInfo(m_guard.source()).absolutePath(), profileFilter());
    if (!path)
        return;
    const transcription::FileRead read = transcription::readTextFile(*path, 1 << 20);
    QStringList problems;
    if (!read.ok()) {
        problems << QString::fromStdString(transcription::describe(read));
    } else {
        // No encoding is passed in, so the text is decoded with the one prepareText() reports.
        const transcription::SourceText text = transcription::prepareText(read.bytes, std::nullopt);
        for (const transcription::ProfileError& e :
             m_session.loadProfile(transcription::decode(text.text, text.encoding)))
            problems << errorText(e);
    }
    // An unreadable file and a profile with errors end in the same message, one problem to a line.
    // The controls and boxes are not touched in that case.
    if (!problems.isEmpty()) {
        m_seam.showMessage(
            this, RegisterView::MessageKind::Error, QString::fromLatin1(messages::ProgramName),
            tr("The profile %1 cannot be used:\n%2").arg(*path, problems.join(QLatin1Char('\n'))));
        return;
    }
    // A profile can carry reading options besides its fields, so the option controls are set again
    // and the boxes rebuilt, as after optionChanged().
    showOptions();
    m_rowsModel->refresh();
    makeFieldBoxes();
    refresh();
}

void ImportDialog::saveProfile() {
    const QFileInfo source(m_guard.source());
    // The suggestion lies beside the transcription: "deaths.csv" gives "deaths.profile". The name
    // passes the same guard as a register's.
    const std::optional<QString> path =
        m_seam.askSaveFileName(this, tr("Save Profile"),
                               m_guard.suggestion(source.absolutePath() + QLatin1Char('/') +
                                                  source.completeBaseName() + QStringLiteral(".profile")),
                               profileFilter(), nullptr, m_guard.check(this));
    if (!path)
        return;
    const QByteArray text = m_session.profileText().toUtf8();
    // A short write or the -1 of an error differs from the size and counts as a failure.
    m_guard.save(this, *path, [&text](QIODevice& out) { return out.write(text) == text.size(); });
}

void ImportDialog::import() {
    // This window is passed along as the parent for the importer's questions. It closes only on
    // true, so after a false the user can try again with the same choices.
    if (m_importer(*this))
        accept();
}
