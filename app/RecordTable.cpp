#include "RecordTable.h"

#include "Cp1252.h"
#include "TDeathRecord.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

#include <string_view>

void setUpRecordTable(QTableView& table) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    table.horizontalHeader()->setHighlightSections(false);
    table.horizontalHeader()->setStretchLastSection(true);
}

QString bookPageLineText(const TDeathRecord& record) {
    const auto d = [](std::string_view s) { return cp1252::decode(s); };
    return d(record.Book()) + QStringLiteral(" / ") + d(record.Page()) + QStringLiteral(" / ") +
           d(record.Line());
}

QString recordCountText(std::size_t count) {
    if (count == 1)
        return QCoreApplication::translate("RecordTable", "1 record");
    return QCoreApplication::translate("RecordTable", "%1 records")
        .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(count)));
}

QString recordColumnTitle(RecordColumn column) {
    switch (column) {
    case RecordColumn::RecordNumber: return QStringLiteral("Record #");
    case RecordColumn::Name: return QStringLiteral("Name");
    case RecordColumn::Age: return QStringLiteral("Age");
    case RecordColumn::DateOfDeath: return QStringLiteral("Date of Death");
    case RecordColumn::PlaceOfDeath: return QStringLiteral("Place of Death");
    case RecordColumn::Father: return QStringLiteral("Father");
    case RecordColumn::Mother: return QStringLiteral("Mother");
    case RecordColumn::BookPageLine: return QStringLiteral("Book/Page/Line");
    }
    return {};
}

QString recordColumnText(RecordColumn column, const TDeathRecord& record) {
    switch (column) {
    case RecordColumn::Age: return cp1252::decode(record.Age());
    case RecordColumn::DateOfDeath: return cp1252::decode(record.DateOfDeath());
    case RecordColumn::PlaceOfDeath: return cp1252::decode(record.PlaceOfDeath());
    case RecordColumn::Father: return cp1252::decode(record.Father());
    case RecordColumn::Mother: return cp1252::decode(record.Mother());
    case RecordColumn::BookPageLine: return bookPageLineText(record);
    case RecordColumn::RecordNumber:
    case RecordColumn::Name: break;
    }
    return {};
}
