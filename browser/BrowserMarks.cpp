/*
 * Ties the marks kept in a database to the register the browser has in place. openRegister loads
 * that register's marks, and nearly everything else reaches them through current(), which gives
 * null when there are none for the register now in place. Changes to the record on view go through
 * onView, and note edits that may outlast the view go through saveNote. Every successful change
 * ends in tellChanged, which tells this object's own listeners and the browser's record set
 * listeners. Lists of marks are taken with listing(), read row by row with rowOf and kept up to
 * date with update.
 */
#include "BrowserMarks.h"

#include "MarksCsvFile.h"
#include "RegisterBrowser.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

MarkDatabase::Options options(const BrowserMarks::Registers& registers) {
    MarkDatabase::Options o;
    // The callback is optional; calling an empty std::function would throw.
    if (registers)
        o.registers = registers();
    return o;
}

} // namespace

// The options are made from the member m_registers, since the parameter has been moved from by
// then. m_registers must therefore be declared before m_db in the class.
BrowserMarks::BrowserMarks(RegisterBrowser& browser, const QString& dbPath, const QString& sourceName,
                           Registers registers)
    : m_browser(browser), m_registers(std::move(registers)), m_db(dbPath, options(m_registers)) {
    openRegister();
    // The new register's marks are loaded before anyone is told, so a listener that asks at once
    // gets the new ones.
    connect(&browser, &RegisterBrowser::registerSwapped, this, [this] {
        openRegister();
        tellChanged();
    });
    m_browser.recordSetSources().add(this, sourceName, RecordSetSources::Export | RecordSetSources::Print,
                                     [this]() -> std::optional<RecordSet> {
                                         // With no marks at the moment the source offers nothing,
                                         // rather than an empty set.
                                         if (!current() || current()->markCount() == 0)
                                             return std::nullopt;
                                         return markedRecords();
                                     });
}

BrowserMarks::~BrowserMarks() = default;

// Between a swap in the browser and the registerSwapped signal, m_marks still belongs to the
// previous register, and its ordinals would mean other records. Comparing the registers turns that
// interval into "no marks".
RegisterMarks* BrowserMarks::current() const {
    return m_for.get() == &m_browser.currentRegister() ? m_marks.get() : nullptr;
}

void BrowserMarks::openRegister() {
    // Everything about the previous register is dropped first, so each early return below leaves
    // current() null.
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
    // The path is held as bytes and must be decoded as a file name. canonicalFilePath resolves
    // links and gives an empty string when the file no longer exists.
    const QString location =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(reg.path()))).canonicalFilePath();
    auto marks =
        std::make_unique<RegisterMarks>(m_db, m_db.registerFor(reg.contentId(), location), reg.fileOrder());
    // The marks stay in a local until they have loaded without error, so current() does not hand
    // out a set that failed to load.
    if (!marks->loadError().isEmpty()) {
        m_registerProblem = marks->loadError();
        return;
    }
    m_marks = std::move(marks);
}

// A problem with the database itself goes before one that concerns just this register.
MarkProblem BrowserMarks::problem() const {
    if (!m_db.problem().isEmpty())
        return m_db.problem();
    return m_registerProblem;
}

std::optional<Mark> BrowserMarks::markOnView() const {
    const PDeathRecord rec = m_browser.curRecord();
    return current() && rec ? current()->markOf(rec->Ordinal) : std::nullopt;
}

int BrowserMarks::sharingOnView() const {
    const PDeathRecord rec = m_browser.curRecord();
    return current() && rec ? current()->sharingRecords(rec->Ordinal) : 0;
}

// The common path for changes to the record on view. Without marks or a record, change is not
// called and the result carries problem(); the functions passed in can therefore use current()
// without a check of their own.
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
        tellChanged(RegisterMarks::keyOf(*rec));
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

// Takes down the register, the mark's key and the note as it stands, so the edit can be saved
// after the browser has moved on. A record without a mark starts with an empty note; marks that
// cannot be written give no edit at all.
std::optional<BrowserMarks::NoteEdit> BrowserMarks::noteEditOnView() const {
    const PDeathRecord rec = m_browser.curRecord();
    RegisterMarks* marks = current();
    if (!marks || !rec || !marks->writable())
        return std::nullopt;
    const std::optional<Mark> mark = marks->markOf(rec->Ordinal);
    return NoteEdit{marks->registerId(), RegisterMarks::keyOf(*rec), mark ? mark->note : QString()};
}

MarkWrite BrowserMarks::saveNote(const NoteEdit& edit, const QString& text) {
    // Only the note is given a value here, along with the text the edit began from; the first two
    // members stay empty.
    const MarkChange change{{}, {}, text, edit.seen};
    // The register on view keeps its copy of the marks as the database has them; another register's
    // marks are only in the database.
    RegisterMarks* marks = current();
    const MarkWrite w = marks && marks->registerId() == edit.registerId
                            ? marks->change(edit.key, change)
                            : m_db.change(edit.registerId, edit.key, change);
    if (w.outcome != MarkWrite::Outcome::Failed)
        tellChanged(edit.key);
    return w;
}

BrowserMarks::Listing BrowserMarks::listing() {
    Listing listing;
    RegisterMarks* marks = current();
    if (!marks)
        return listing;
    // Refreshing can change the marks, so it has to come before both reads.
    marks->refresh(); // the caller is about to show what is read here
    listing.records = marks->list(m_browser.records());
    listing.moved = marks->movedOrChanged();
    return listing;
}

// Rows run through the records first and then through the moved marks. With 5 records and 2 moved
// marks, row 6 is moved[1] and row 7 gives an empty mark. Position -1 says that the row has no
// record to go to; the ordinal 0 beside it means nothing.
BrowserMarks::Row BrowserMarks::rowOf(const Listing& listing, std::size_t i) const {
    if (i >= listing.records.size())
        return {-1, 0, i < listing.size() ? listing.moved[i - listing.records.size()] : Mark{}};
    const std::uint32_t ordinal = listing.records[i];
    const RegisterMarks* marks = current();
    std::optional<Mark> mark = marks ? marks->markOf(ordinal) : std::nullopt;
    // The mark may have been cleared since the listing was taken. The row then gets an empty mark
    // with the record's key, so it still tells which record it stands for.
    if (!mark && marks)
        mark = Mark{RegisterMarks::keyOf(*m_browser.currentRegister().fileOrder()[ordinal]), false, {}, {}};
    return {m_browser.positionOf(ordinal), ordinal, mark.value_or(Mark{})};
}

RecordSet BrowserMarks::markedRecords(const MarkFilter& filter) const {
    return m_browser.recordSet(markedOrdinals(filter));
}

// Gives ordinals, not positions, so the result still names the same records after a sort.
std::vector<std::uint32_t> BrowserMarks::markedOrdinals(const MarkFilter& filter) const {
    return current() ? current()->ordinals(filter) : std::vector<std::uint32_t>();
}

SaveWriter BrowserMarks::csvWithMarksWriter(const RecordList& records, CsvWriter::Formulas formulas) const {
    // The lookup asks for current() each time it is called instead of keeping a pointer, so it
    // does not use marks that a register swap has replaced.
    return recordsWithMarksCsvWriter(
        records,
        [this](std::uint32_t ordinal) {
            // Most records have none: the byte held for each says so without asking the database.
            const RegisterMarks* marks = current();
            return marks && marks->isMarked(ordinal) ? marks->markOf(ordinal) : std::nullopt;
        },
        formulas);
}

// Puts the mark into one text, leaving out the parts that are not set. A star with the note "See
// will" and no status gives "Research mark: starred; note: See will". No mark, or an empty one,
// gives an empty string.
std::string BrowserMarks::researchNote(std::uint32_t ordinal) const {
    const RegisterMarks* marks = current();
    const std::optional<Mark> mark =
        marks && marks->isMarked(ordinal) ? marks->markOf(ordinal) : std::nullopt;
    if (!mark || mark->isEmpty())
        return {};
    QStringList parts;
    if (mark->star)
        parts << QStringLiteral("starred");
    if (mark->status != MarkStatus::None)
        parts << QStringLiteral("status: ") + statusName(mark->status);
    if (!mark->note.isEmpty()) {
        QString note = mark->note;
        // Line ends are made single first; otherwise the loop would turn each carriage return into
        // a space before the line break. Other control characters, tabs among them, become spaces.
        note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (QChar& c : note)
            if ((c.unicode() < 32 && c != QLatin1Char('\n')) || c.unicode() == 127)
                c = QLatin1Char(' ');
        parts << QStringLiteral("note: ") + note;
    }
    return (QStringLiteral("Research mark: ") + parts.join(QStringLiteral("; "))).toStdString();
}

std::size_t BrowserMarks::markCount() {
    // Changes made outside are taken in before counting, so asking for the count can itself send
    // the change signals.
    takeOutsideChanges();
    const RegisterMarks* marks = current();
    return marks ? marks->markCount() : 0;
}

SaveWriter BrowserMarks::markFileWriter(CsvWriter::Formulas formulas) const {
    const RegisterMarks* marks = current();
    // Without marks the file still gets its header line. QIODevice::write returns -1 on an error,
    // which is reported as false.
    if (!marks)
        return [](QIODevice& out) { return out.write(marksCsvHeader().c_str()) >= 0; };
    return marksCsvWriter(*marks, m_browser.records(), formulas);
}

MergeReport BrowserMarks::importMarkFile(const QString& path, MergePreference prefer, const MergeSink& sink) {
    RegisterMarks* marks = current();
    if (!marks) {
        MergeReport report;
        // The more exact problem is reported when there is one; "no register on view" is the
        // fallback.
        report.error =
            problem().isEmpty() ? MarkProblem{.what = MarkProblem::What::NoRegisterOnView} : problem();
        return report;
    }
    // The leading colons are needed: the member of the same name hides the free function.
    MergeReport report = ::importMarkFile(path, *marks, prefer, sink);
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

// For a change to one mark, so listeners can update the rows of that key alone. The browser's
// signal follows because the marked records are offered there as a record set.
void BrowserMarks::tellChanged(const MarkKey& key) {
    emit markChanged(key);
    emit m_browser.recordSetsChanged();
}

// Works out the steps that bring an earlier listing in line after the mark of key changed; the
// listing itself is not altered. The steps must be applied in the order given. When no record has
// the key, remade tells the caller to take a new listing.
BrowserMarks::ListingChange BrowserMarks::update(const Listing& listing, const MarkKey& key) {
    ListingChange change;
    const RegisterMarks* marks = current();
    std::vector<std::uint32_t> records = marks ? marks->recordsOf(key) : std::vector<std::uint32_t>();
    if (records.empty()) {
        change.remade = true;
        return change;
    }
    // The listing stands in the browser's order: a record's row is found by its position; the records
    // of the key are taken in that order, each step moving the rows after it.
    std::erase_if(records, [this](std::uint32_t o) { return m_browser.positionOf(o) < 0; });
    std::sort(records.begin(), records.end(), [this](std::uint32_t a, std::uint32_t b) {
        return m_browser.positionOf(a) < m_browser.positionOf(b);
    });
    // Rows are searched in the unaltered listing, and shift adds what the earlier steps did. With
    // rows at positions 10, 20, 30, 40 and the marks at 20 and 30 cleared, the steps are "remove
    // row 1" and again "remove row 1", since 30 has moved up from row 2.
    std::ptrdiff_t shift = 0;
    for (std::uint32_t o : records) {
        const int position = m_browser.positionOf(o);
        // The binary search needs the listing to stand in the browser's present order; after a
        // sort a new listing has to be taken. For a record not listed, it gives the row to insert
        // before.
        const auto at =
            std::lower_bound(listing.records.begin(), listing.records.end(), position,
                             [this](std::uint32_t r, int p) { return m_browser.positionOf(r) < p; });
        const bool listed = at != listing.records.end() && *at == o;
        const std::size_t row = static_cast<std::size_t>((at - listing.records.begin()) + shift);
        const bool marked = marks->isMarked(o);
        // A record neither listed nor marked needs no step.
        if (listed && !marked) {
            change.steps.push_back({ListingChange::Removed, row, o});
            --shift;
        } else if (!listed && marked) {
            change.steps.push_back({ListingChange::Inserted, row, o});
            ++shift;
        } else if (listed) {
            change.steps.push_back({ListingChange::Changed, row, o});
        }
    }
    return change;
}

// For changes that cannot be put down to one key, such as a register swap, an import or changes
// from outside; listeners get no hint of which rows are concerned.
void BrowserMarks::tellChanged() {
    emit changed();
    emit m_browser.recordSetsChanged();
}
