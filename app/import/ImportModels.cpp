/*
 * Feeds the import window's two tables and its report from one shared session, which the models
 * only read. The table models fetch on demand and keep a little of what they fetched: one row of
 * cells for the transcription, one block of converted rows for the register. The report instead
 * points into the session's own list of problems. After the session changes, refresh() has to be
 * called on each model, or the views go on showing what was kept before.
 */
#include "ImportModels.h"

#include "Cp1252.h"
#include "MemoryGuard.h"
#include "RecordTexts.h"
#include "Register.h"
#include "TDeathRecord.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Rows converted at a time for the register's table, so that painting neighbouring cells does not
// open a register for each one.
constexpr std::size_t BlockRows = 64;

// The record fields the preview shows: all but the Date of Death's key, which the viewer makes.
constexpr std::array<::Field, 21> ShownFields = {::Field::Book,
                                                 ::Field::Page,
                                                 ::Field::Line,
                                                 ::Field::Surname,
                                                 ::Field::GivenNames,
                                                 ::Field::Race,
                                                 ::Field::Sex,
                                                 ::Field::Age,
                                                 ::Field::Father,
                                                 ::Field::Mother,
                                                 ::Field::MarriedSingle,
                                                 ::Field::PlaceOfBirth,
                                                 ::Field::Occupation,
                                                 ::Field::DateOfDeath,
                                                 ::Field::PlaceOfDeath,
                                                 ::Field::CauseOfDeath,
                                                 ::Field::Duration,
                                                 ::Field::PlaceOfInterment,
                                                 ::Field::DateOfInterment,
                                                 ::Field::DateOfRecord,
                                                 ::Field::Notes};

} // namespace

// The name is copied into a std::string because translate needs a terminated text, which a
// string_view does not promise. Without a translation the name itself is shown.
QString importFieldText(transcription::Field f) {
    const std::string_view name = transcription::fieldName(f);
    return QCoreApplication::translate("ImportField", std::string(name).c_str());
}

// ---- the transcription's rows -------------------------------------------------------------------

void TranscriptionRowsModel::refresh() {
    // The kept row is dropped inside the reset, before the views are told to ask again; the number
    // of columns may have changed too.
    beginResetModel();
    m_cachedRow = -1;
    m_cells.clear();
    endResetModel();
}

// A table has no rows below a cell, hence 0 for a valid parent.
int TranscriptionRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_session.rowCount());
}

int TranscriptionRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_session.transcription().columns().count;
}

// A view asks for many cells of the same row in turn, so the last row read is kept. Its number is
// set only after the cells have arrived; if reading them throws, the old number still goes with
// the old cells.
QVariant TranscriptionRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    QVariant value;
    runWithinMemory([&] {
        if (index.row() != m_cachedRow) {
            m_cells = m_session.cells(static_cast<std::size_t>(index.row()));
            m_cachedRow = index.row();
        }
        // A row may have fewer cells than the table has columns; the missing ones stay empty.
        if (static_cast<std::size_t>(index.column()) >= m_cells.size())
            return;
        // Works on a copy, so the kept cell keeps its line breaks and the tooltip can show them.
        // The pattern tries \r\n first, so that such a pair gives one mark and not two.
        QString text = m_cells[static_cast<std::size_t>(index.column())];
        // A line break inside a cell is shown as one, on the cell's one line.
        static const QRegularExpression Breaks(QStringLiteral("\r\n|\r|\n"));
        if (role == Qt::DisplayRole)
            text.replace(Breaks, QStringLiteral(" \u21B5 "));
        value = text;
    });
    return value;
}

QVariant TranscriptionRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // The file's own number for the row, not the position in the table, so that it agrees with the
    // numbers in the report.
    if (orientation == Qt::Vertical)
        return m_session.rowNumber(static_cast<std::size_t>(section));
    return m_session.transcription().columns().label(section);
}

// ---- the rows as the register holds them ----------------------------------------------------------

RegisterRowsModel::RegisterRowsModel(const transcription::ImportSession& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session) {}

// SIZE_MAX stands for no block: block starts are multiples of 64, so it can never match one.
void RegisterRowsModel::refresh() {
    beginResetModel();
    m_blockFirst = SIZE_MAX;
    m_block.clear();
    endResetModel();
}

int RegisterRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_session.rowCount());
}

int RegisterRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ShownFields.size());
}

// Returns the kept block or fills it anew. The reference holds only until a call for another block
// or refresh(), which overwrite the same vector.
const std::vector<std::array<QString, 21>>& RegisterRowsModel::block(std::size_t first) const {
    if (first == m_blockFirst)
        return m_block;
    // The block is marked as absent before the work and named again only after the last row. If
    // the conversion throws halfway, the next call starts over instead of taking a partial block
    // for a whole one.
    m_block.clear();
    m_blockFirst = SIZE_MAX;
    // The viewer's own import reads the lines, so the table shows what the viewer will show: parents
    // surname first, the date as it is shown, every field cut to its length.
    const std::shared_ptr<Register> reg =
        Register::ofText(m_session.registerLines(first, BlockRows), m_collation);
    // A record's place in the block is its only link to the file's row, so the records are taken
    // in file order and not in a sorted one.
    for (const PDeathRecord rec : reg->fileOrder()) {
        std::array<QString, 21>& row = m_block.emplace_back();
        for (std::size_t k = 0; k < ShownFields.size(); ++k)
            row[k] = cp1252::decode(rec->field(ShownFields[k]));
    }
    m_blockFirst = first;
    return m_block;
}

QVariant RegisterRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    QVariant value;
    runWithinMemory([&] {
        const std::size_t row = static_cast<std::size_t>(index.row());
        // Row 130 is looked up in the block that starts at 128, at place 2. The size is checked
        // because a block can hold fewer than 64 rows, as at the end of the file.
        const std::vector<std::array<QString, 21>>& rows = block(row - row % BlockRows);
        if (row % BlockRows < rows.size())
            value = rows[row % BlockRows][static_cast<std::size_t>(index.column())];
    });
    return value;
}

QVariant RegisterRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return m_session.rowNumber(static_cast<std::size_t>(section));
    // Two steps: the column picks a field from ShownFields, and that field's value is the index of
    // its title.
    const std::string_view title =
        recordtexts::FieldTitles[static_cast<std::size_t>(ShownFields[static_cast<std::size_t>(section)])];
    return QCoreApplication::translate("RecordFields",
                                       QByteArray(title.data(), static_cast<qsizetype>(title.size())));
}

// ---- the report -----------------------------------------------------------------------------------

void ImportReportModel::refresh() {
    beginResetModel();
    // Cleared first, so that the report is empty if the outcome cannot be had. The list stays the
    // session's, so the pointer is good only while the session keeps that outcome.
    m_problems = nullptr;
    runWithinMemory([this] { m_problems = &m_session.outcome().problems; });
    endResetModel();
}

// Gives 0 when there is no such line or no report.
int ImportReportModel::rowOf(int line) const {
    if (!m_problems || line < 0 || static_cast<std::size_t>(line) >= m_problems->size())
        return 0;
    return (*m_problems)[static_cast<std::size_t>(line)].row;
}

int ImportReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_problems ? 0 : static_cast<int>(m_problems->size());
}

QVariant ImportReportModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !m_problems)
        return {};
    return text((*m_problems)[static_cast<std::size_t>(index.row())]);
}

// Static and free of the model's state, so a problem can be worded without a report on view.
QString ImportReportModel::text(const transcription::ImportProblem& p) {
    using Kind = transcription::ImportProblem::Kind;
    const QString value = QString::fromUtf8(p.value.data(), static_cast<qsizetype>(p.value.size()));
    switch (p.kind) {
    case Kind::DateNotRead:
        // The field and the value go in with one call of arg, in a single pass. With a call for
        // each, a value from the file that contains "%1" could be taken for a place to fill.
        return QCoreApplication::translate("ImportReport", "Row %1, %2: date not read: \"%3\"")
            .arg(p.row)
            .arg(importFieldText(p.field), value);
    case Kind::NotInWindows1252:
        return QCoreApplication::translate("ImportReport", "Row %1, %2: not in Windows-1252: \"%3\"")
            .arg(p.row)
            .arg(importFieldText(p.field), value);
    case Kind::TooLong:
        return QCoreApplication::translate("ImportReport",
                                           "Row %1, %2: longer than the field (cut when read)")
            .arg(p.row)
            .arg(importFieldText(p.field));
    // The only kind worded without a field, since the open quote takes in the rest of the file.
    case Kind::QuoteNotClosed:
        return QCoreApplication::translate("ImportReport",
                                           "Row %1: a quote is not closed: the rest of the file is one value")
            .arg(p.row);
    }
    // Reached only by a kind that has no case above; its line in the report would be blank.
    return {};
}
