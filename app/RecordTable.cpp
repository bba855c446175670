#include "RecordTable.h"

#include "Cp1252.h"
#include "TDeathRecord.h"

#include <QHeaderView>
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
