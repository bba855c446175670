#include "BrowserMarks.h"

#include "MarksCsvFile.h"
#include "RegisterBrowser.h"

#include <QFile>
#include <QFileInfo>

namespace {

MarkDatabase::Options options(const BrowserMarks::Registers& registers) {
    MarkDatabase::Options o;
    if (registers)
        o.registers = registers();
    return o;
}

} // namespace

BrowserMarks::BrowserMarks(RegisterBrowser& browser, const QString& dbPath, const QString& sourceName,
                           Registers registers)
    : m_browser(browser), m_registers(std::move(registers)), m_db(dbPath, options(m_registers)) {
    openRegister();
    connect(&browser, &RegisterBrowser::registerSwapped, this, [this] {
        openRegister();
        tellChanged();
    });
    m_browser.recordSetSources().add(this, sourceName, RecordSetSources::Export | RecordSetSources::Print,
                                     [this]() -> std::optional<RecordSet> {
                                         if (!current() || current()->markCount() == 0)
                                             return std::nullopt;
                                         return markedRecords();
                                     });
}

BrowserMarks::~BrowserMarks() = default;

RegisterMarks* BrowserMarks::current() const {
    return m_for.get() == &m_browser.currentRegister() ? m_marks.get() : nullptr;
}

void BrowserMarks::openRegister() {
    m_marks.reset();
    m_for = m_browser.sharedRegister();
    m_registerProblem = {};
    if (m_registers)
        m_db.giveUpIfRegister(m_registers());
    if (m_db.access() == MarkDatabase::Access::Unavailable || !m_browser.hasRecords())
        return;
    // The register is named by the bytes it was read from, never by what its file holds now.
    const Register& reg = *m_for;
    if (!reg.fromRegularFile()) {
        m_registerProblem.what = MarkProblem::What::OnlyRegularFile;
        return;
    }
    const QString location =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(reg.path()))).canonicalFilePath();
    auto marks =
        std::make_unique<RegisterMarks>(m_db, m_db.registerFor(reg.contentId(), location), reg.fileOrder());
    if (!marks->loadError().isEmpty()) {
        m_registerProblem = marks->loadError();
        return;
    }
    m_marks = std::move(marks);
}

MarkProblem BrowserMarks::problem() const {
    if (!m_db.problem().isEmpty())
        return m_db.problem();
    return m_registerProblem;
}

const Mark* BrowserMarks::markOnView() const {
    const PDeathRecord rec = m_browser.curRecord();
    return current() && rec ? current()->markOf(rec->Ordinal) : nullptr;
}

int BrowserMarks::sharingOnView() const {
    const PDeathRecord rec = m_browser.curRecord();
    return current() && rec ? current()->sharingRecords(rec->Ordinal) : 0;
}

MarkWrite BrowserMarks::onView(const std::function<MarkWrite(std::uint32_t)>& change) {
    const PDeathRecord rec = m_browser.curRecord();
    if (!current() || !rec) {
        MarkWrite none;
        none.error = problem();
        return none;
    }
    MarkWrite w = change(rec->Ordinal);
    // A conflict took in the other viewer's note: that is a change to show too.
    if (w.outcome != MarkWrite::Outcome::Failed)
        tellChanged();
    return w;
}

MarkWrite BrowserMarks::toggleStarOnView() {
    return onView([this](std::uint32_t o) { return current()->toggleStar(o); });
}

MarkWrite BrowserMarks::setStatusOnView(MarkStatus status) {
    return onView([this, status](std::uint32_t o) { return current()->setStatus(o, status); });
}

MarkWrite BrowserMarks::setNoteOnView(const QString& note, const QString& noteSeen) {
    return onView([&](std::uint32_t o) { return current()->setNote(o, note, noteSeen); });
}

std::optional<BrowserMarks::NoteEdit> BrowserMarks::noteEditOnView() const {
    const PDeathRecord rec = m_browser.curRecord();
    RegisterMarks* marks = current();
    if (!marks || !rec || !marks->writable())
        return std::nullopt;
    const Mark* mark = marks->markOf(rec->Ordinal);
    return NoteEdit{marks->registerId(), RegisterMarks::keyOf(*rec), mark ? mark->note : QString()};
}

MarkWrite BrowserMarks::saveNote(const NoteEdit& edit, const QString& text) {
    const MarkChange change{{}, {}, text, edit.seen};
    // The register on view keeps its copy of the marks as the database has them; another register's
    // marks are only in the database.
    RegisterMarks* marks = current();
    const MarkWrite w = marks && marks->registerId() == edit.registerId
                            ? marks->change(edit.key, change)
                            : m_db.change(edit.registerId, edit.key, change);
    if (w.outcome != MarkWrite::Outcome::Failed)
        tellChanged();
    return w;
}

std::vector<BrowserMarks::Row> BrowserMarks::rows(const MarkFilter& filter) {
    std::vector<Row> rows;
    RegisterMarks* marks = current();
    if (!marks)
        return rows;
    marks->refresh(); // the caller is about to show what is read here
    const RegisterMarks::PositionOf positionOf = [this](std::uint32_t o) { return m_browser.positionOf(o); };
    for (const RegisterMarks::Entry& e : marks->list(positionOf, filter))
        rows.push_back({e.position, e.ordinal, *e.mark});
    for (const Mark* m : marks->movedOrChanged(filter))
        rows.push_back({-1, 0, *m});
    return rows;
}

RecordSet BrowserMarks::markedRecords(const MarkFilter& filter) const {
    return m_browser.recordSet(markedOrdinals(filter));
}

std::vector<std::uint32_t> BrowserMarks::markedOrdinals(const MarkFilter& filter) const {
    return current() ? current()->ordinals(filter) : std::vector<std::uint32_t>();
}

SaveWriter BrowserMarks::csvWithMarksWriter(const RecordList& records, CsvWriter::Formulas formulas) const {
    return recordsWithMarksCsvWriter(
        records, [this](std::uint32_t ordinal) { return current() ? current()->markOf(ordinal) : nullptr; },
        formulas);
}

std::string BrowserMarks::researchNote(std::uint32_t ordinal) const {
    const Mark* mark = current() ? current()->markOf(ordinal) : nullptr;
    if (!mark || mark->isEmpty())
        return {};
    QStringList parts;
    if (mark->star)
        parts << QStringLiteral("starred");
    if (mark->status != MarkStatus::None)
        parts << QStringLiteral("status: ") + statusName(mark->status);
    if (!mark->note.isEmpty()) {
        QString note = mark->note;
        note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (QChar& c : note)
            if ((c.unicode() < 32 && c != QLatin1Char('\n')) || c.unicode() == 127)
                c = QLatin1Char(' ');
        parts << QStringLiteral("note: ") + note;
    }
    return (QStringLiteral("Research mark: ") + parts.join(QStringLiteral("; "))).toStdString();
}

std::vector<Mark> BrowserMarks::allMarks() {
    takeOutsideChanges();
    RegisterMarks* marks = current();
    if (!marks)
        return {};
    return marks->allMarks([this](std::uint32_t o) { return m_browser.positionOf(o); });
}

MergeReport BrowserMarks::importMarks(std::vector<Mark> incoming, MergePreference prefer) {
    RegisterMarks* marks = current();
    if (!marks) {
        MergeReport report;
        report.error =
            problem().isEmpty() ? MarkProblem{.what = MarkProblem::What::NoRegisterOnView} : problem();
        return report;
    }
    MergeReport report = marks->importMarks(std::move(incoming), prefer);
    if (report.ok())
        tellChanged();
    return report;
}

bool BrowserMarks::takeOutsideChanges() {
    RegisterMarks* marks = current();
    if (!marks || !marks->refresh())
        return false;
    tellChanged();
    return true;
}

bool BrowserMarks::show(const Row& row) {
    // Where the record stands now: the order may have changed since the row was made.
    const int position = row.position < 0 ? -1 : m_browser.positionOf(row.ordinal);
    if (position < 0)
        return false;
    m_browser.goToPosition(position);
    return true;
}

void BrowserMarks::tellChanged() {
    emit changed();
    emit m_browser.recordSetsChanged();
}
