/*
 * Gives the program's record lists their shared look, sizes and wording. setUpRecordTable fixes
 * the row height that keepRowsInSight later multiplies, so it has to be called first.
 * widenToTitles works only on a table that already has a model, and from its first call on it runs
 * again after each reset of that model. The two text functions need no table and translate in the
 * context "RecordTable".
 */
#include "RecordTable.h"

#include "Translation.h"

#include <QAbstractItemModel>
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
    // With the resize mode Fixed, this one height holds for each row: a font 16 pixels high gives
    // rows of 24.
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    table.horizontalHeader()->setHighlightSections(false);
    table.horizontalHeader()->setStretchLastSection(true);
}

void keepRowsInSight(QTableView& table, int rows) {
    const QHeaderView* header = table.horizontalHeader();
    // isHidden() is true only for a header hidden on purpose, so the title row is counted even
    // before the window is first shown.
    const int title = header->isHidden() ? 0 : header->sizeHint().height();
    // With a title of 24 pixels, 2 rows of 24 and a frame of 1, the least height is 24 + 48 + 2 =
    // 74.
    table.setMinimumHeight(title + rows * table.verticalHeader()->defaultSectionSize() +
                           2 * table.frameWidth());
}

void widenToTitles(QTableView& table) {
    QAbstractItemModel* model = table.model();
    if (!model)
        return;
    // A reset of the model gives every column its default width again.
    if (!table.property("mrvWidenedToTitles").toBool()) {
        // The flag is set before connecting and kept on the table, so that later calls, those from
        // a reset included, don't connect a second time. The table is the connection's context,
        // which ends the connection before the captured reference can dangle.
        table.setProperty("mrvWidenedToTitles", true);
        QObject::connect(model, &QAbstractItemModel::modelReset, &table, [&table] { widenToTitles(table); });
    }
    QHeaderView* header = table.horizontalHeader();
    // The user may have moved columns, so the last one on screen is looked up by its visual place;
    // -1 matches no column of an empty header.
    const int last = header->count() > 0 ? header->logicalIndex(header->count() - 1) : -1;
    for (int column = 0; column < header->count(); ++column) {
        const int title = header->sectionSizeHint(column);
        if (column == last && header->stretchLastSection()) {
            // The last column takes the width that is left, and never less than it had when it began to.
            header->setStretchLastSection(false);
            header->resizeSection(column, title);
            header->setStretchLastSection(true);
        } else if (header->sectionSize(column) < title) {
            header->resizeSection(column, title);
        }
    }
}

QString recordCountText(std::size_t count) {
    if (count == 1)
        return QCoreApplication::translate("RecordTable", "1 record");
    // The locale groups the digits before they are put in, as a plain number given to arg() for %1
    // would stay ungrouped.
    return QCoreApplication::translate("RecordTable", "%1 records")
        .arg(Translation::installed().locale().toString(static_cast<qulonglong>(count)));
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
