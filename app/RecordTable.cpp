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
    case ListColumn::RecordNumber: return QStringLiteral("Record #");
    case ListColumn::Name: return QStringLiteral("Name");
    case ListColumn::Age: return QStringLiteral("Age");
    case ListColumn::DateOfDeath: return QStringLiteral("Date of Death");
    case ListColumn::PlaceOfDeath: return QStringLiteral("Place of Death");
    case ListColumn::Father: return QStringLiteral("Father");
    case ListColumn::Mother: return QStringLiteral("Mother");
    case ListColumn::BookPageLine: return QStringLiteral("Book/Page/Line");
    }
    return {};
}
