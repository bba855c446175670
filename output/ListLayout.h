#pragma once

#include "SheetLayout.h"

#include <QString>

#include <functional>
#include <vector>

// A list of records printed as a table, one line a record, under column headings repeated on every page.
// Pure layout, in device pixels, with text measures supplied by whoever owns the canvas; each page is
// worked out on its own, so a list of any length is printed without holding its pages.
struct ListRow {
    QString number; // where the record stands in the window's order, from 1
    QString name;
    QString age;
    QString dateOfDeath;
    QString placeOfDeath;
    QString bookPageLine;
};

struct ListMeasures {
    std::function<int(const QString&, bool heading)> width;
    std::function<int(bool heading)> lineHeight;
};

struct ListPlacement {
    QString text;
    bool heading = false; // the title, the column headings and the page number
    int x = 0;            // top-left corner
    int y = 0;
    bool operator==(const ListPlacement&) const = default;
};

struct ListRule {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ListPage {
    std::vector<ListPlacement> texts;
    std::vector<ListRule> rules;
};

// The column headings, left to right.
const std::vector<QString>& listColumnTitles();

// How many records a page holds, and how many pages the list takes (at least one).
int listRowsPerPage(const SheetPage& page, const ListMeasures& measures);
int listPageCount(std::size_t rows, const SheetPage& page, const ListMeasures& measures);

// Page `index` (from 0) of the list of rows: the title and the headings at its top, its rows, "Page N of M"
// at its foot. A text too wide for its column is cut and ends in "...".
ListPage layoutListPage(const QString& title, const std::vector<ListRow>& rows, int index,
                        const SheetPage& page, const ListMeasures& measures);
