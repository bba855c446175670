#include "RecordSetModel.h"

#include "Cp1252.h"
#include "RegisterBrowser.h"

#include <algorithm>

RecordSetModel::RecordSetModel(const RegisterBrowser& browser, QObject* parent)
    : QAbstractTableModel(parent), m_browser(browser) {}

void RecordSetModel::setRecords(RecordSet set) {
    m_set = std::move(set);
    reload();
}

void RecordSetModel::reload() {
    beginResetModel();
    m_positions = m_browser.positionsOf(m_set);
    m_records.clear();
    for (const int p : m_positions)
        m_records.push_back(m_browser.records()[static_cast<std::size_t>(p)]);
    endResetModel();
}

int RecordSetModel::positionAt(int row) const {
    return row >= 0 && row < rowCount() ? m_positions[static_cast<std::size_t>(row)] : -1;
}

int RecordSetModel::rowOfPosition(int position) const {
    const auto it = std::find(m_positions.begin(), m_positions.end(), position);
    return it == m_positions.end() ? -1 : static_cast<int>(it - m_positions.begin());
}

int RecordSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_positions.size());
}

int RecordSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == RecordNumber ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const PDeathRecord rec = m_records[row];
    const auto d = [](std::string_view s) { return cp1252::Decode(s); };
    switch (index.column()) {
    case RecordNumber: return QString::number(m_positions[row] + 1);
    case Name:
        if (rec->Surname().empty() || rec->GivenNames().empty())
            return d(rec->Surname()) + d(rec->GivenNames());
        return d(rec->Surname()) + QStringLiteral(", ") + d(rec->GivenNames());
    case Age: return d(rec->Age());
    case DateOfDeath: return d(rec->DateOfDeath());
    case PlaceOfDeath: return d(rec->PlaceOfDeath());
    case BookPageLine:
        return d(rec->Book()) + QStringLiteral(" / ") + d(rec->Page()) + QStringLiteral(" / ") +
               d(rec->Line());
    default: return {};
    }
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case RecordNumber: return QStringLiteral("Record #");
    case Name: return QStringLiteral("Name");
    case Age: return QStringLiteral("Age");
    case DateOfDeath: return QStringLiteral("Date of Death");
    case PlaceOfDeath: return QStringLiteral("Place of Death");
    case BookPageLine: return QStringLiteral("Book/Page/Line");
    default: return {};
    }
}
