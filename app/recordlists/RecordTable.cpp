#include "RecordTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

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

QString recordCountText(std::size_t count) {
    if (count == 1)
        return QCoreApplication::translate("RecordTable", "1 record");
    return QCoreApplication::translate("RecordTable", "%1 records")
        .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(count)));
}

QString recordColumnTitle(recordtexts::ListColumn column) {
    using recordtexts::ListColumn;
    switch (column) {
    case ListColumn::RecordNumber: return QCoreApplication::translate("RecordTable", "Record #");
    case ListColumn::Name: return QCoreApplication::translate("RecordTable", "Name");
    case ListColumn::Age: return QCoreApplication::translate("RecordTable", "Age");
    case ListColumn::DateOfDeath: return QCoreApplication::translate("RecordTable", "Date of Death");
    case ListColumn::PlaceOfDeath: return QCoreApplication::translate("RecordTable", "Place of Death");
    case ListColumn::Father: return QCoreApplication::translate("RecordTable", "Father");
    case ListColumn::Mother: return QCoreApplication::translate("RecordTable", "Mother");
    case ListColumn::BookPageLine: return QCoreApplication::translate("RecordTable", "Book/Page/Line");
    }
    return {};
}
