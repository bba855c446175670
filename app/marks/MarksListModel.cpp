/*
 * Feeds the marks window's table from a listing of marked records followed by marks that fit no
 * record. refill() replaces the listing in one reset, while update() applies the steps that
 * BrowserMarks reports for one changed mark, so the view need not start over. data() reads a row's
 * mark through row(), which keeps the last row read; refill() and update() drop it, because the
 * same number may then stand for another mark.
 */
#include "MarksListModel.h"

#include "MarksWindow.h"
#include "RecordTexts.h"

namespace {

// A note in the list: its beginning on one line (a long note would take long to measure and paint).
QString listedNote(const QString& note) {
    constexpr qsizetype Shown = 200;
    // left() makes a copy, so the stored note keeps its line breaks and its full length.
    QString shown = note.left(Shown).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A note of 200 characters is shown without the ellipsis; one of 201 shows its first 200 and
    // the ellipsis.
    if (note.size() > Shown)
        shown += QChar(0x2026);
    return shown;
}

} // namespace

MarksListModel::MarksListModel(BrowserMarks& marks, QObject* parent)
    : QAbstractTableModel(parent), m_marks(marks) {}

void MarksListModel::refill() {
    beginResetModel();
    m_listing = m_marks.listing();
    m_last.reset();
    endResetModel();
}

void MarksListModel::update(const MarkKey& key) {
    m_last.reset();
    const BrowserMarks::ListingChange change = m_marks.update(m_listing, key);
    if (change.remade)
        return refill();
    // Each step told to the view as it is taken.
    for (const BrowserMarks::ListingChange::Step& step : change.steps) {
        // A step's row counts in the list as the earlier steps left it, so the steps must be taken
        // in order. The iterator is made anew each time because erasing or inserting invalidates
        // it.
        const int row = static_cast<int>(step.row);
        const auto at = m_listing.records.begin() + row;
        switch (step.kind) {
        case BrowserMarks::ListingChange::Removed:
            // Qt requires the announcement before the list changes and the end call right after;
            // otherwise the view's selection and row count no longer match the model.
            beginRemoveRows({}, row, row);
            m_listing.records.erase(at);
            endRemoveRows();
            break;
        case BrowserMarks::ListingChange::Inserted:
            beginInsertRows({}, row, row);
            m_listing.records.insert(at, step.ordinal);
            endInsertRows();
            break;
        case BrowserMarks::ListingChange::Changed:
            // The whole row is announced, since star, status and note stand in different columns.
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
            break;
        }
    }
}

BrowserMarks::Row MarksListModel::row(int i) const {
    if (!m_last || m_last->first != i)
        m_last.emplace(i, m_marks.rowOf(m_listing, static_cast<std::size_t>(i)));
    return m_last->second;
}

int MarksListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_listing.size());
}

int MarksListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MarksListModel::data(const QModelIndex& index, int role) const {
    // The row is checked before row() asks the marks for it.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const BrowserMarks::Row r = row(index.row());
    const Mark& m = r.mark;
    switch (static_cast<Column>(index.column())) {
    case Position:
        // Positions count from 0 and are shown from 1, so position 0 reads "1"; a negative one
        // means that the mark fits no record.
        return r.position < 0 ? MarksWindow::tr("moved or changed") : QString::number(r.position + 1);
    case Book: return m.key.book;
    case Page: return m.key.page;
    case Line: return m.key.line;
    case Name: return recordtexts::listedName(m.key.surname, m.key.givenNames);
    case Star: return m.star ? QStringLiteral("*") : QString();
    case Status: return m.status == MarkStatus::None ? QString() : MarksWindow::statusText(m.status);
    case Note: return listedNote(m.note);
    case ColumnCount: break;
    }
    return {};
}

// The texts are translated in the context of MarksWindow, as this class has no Q_OBJECT and so no
// context of its own.
QVariant MarksListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (static_cast<Column>(section)) {
    case Position: return MarksWindow::tr("Position");
    case Book: return MarksWindow::tr("Book");
    case Page: return MarksWindow::tr("Page");
    case Line: return MarksWindow::tr("Line");
    case Name: return MarksWindow::tr("Name");
    case Star: return MarksWindow::tr("Star");
    case Status: return MarksWindow::tr("Status");
    case Note: return MarksWindow::tr("Note");
    case ColumnCount: break;
    }
    return {};
}
