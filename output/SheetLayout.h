#pragma once

#include "SheetTexts.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Printer pixels for a distance in inches: an inch is an 8.5th of the printable width in portrait and of the
// printable height in landscape, the same scale both ways. Truncated, not rounded.
int InchesToPixels(double inches, int pageWidth, int pageHeight, bool landscape);

// The printable area of the page, in device pixels, and how the printer is turned.
struct SheetPage {
    int width = 0;
    int height = 0;
    bool landscape = false;
};

// Text measures in device pixels, one set per font, supplied by whoever owns the canvas.
struct SheetMeasures {
    std::function<int(const QString&)> captionWidth;
    std::function<int(const QString&)> captionHeight;
    std::function<int(const QString&)> valueWidth;
};

// One text to draw, its top-left corner at (x, y) in device pixels.
struct SheetPlacement {
    enum Font { Caption, Value };

    QString text;
    Font font = Caption;
    int x = 0;
    int y = 0;

    bool operator==(const SheetPlacement&) const = default;
};

// Lays out one record sheet in the top half of the page (topHalf non-zero) or the bottom half. Yields the
// 41 placements in drawing order: the title, the 20 captions, then the 20 values; all but the values use
// the caption font. Texts are neither cut nor wrapped, so positions may fall outside the page.
std::vector<SheetPlacement> layoutRecordSheet(const SheetTexts& texts, const SheetPage& page,
                                              std::uint8_t topHalf, const SheetMeasures& measures);

// Record sheets on pages: two to a page, the first of each page in its top half, the second in its
// bottom half; no empty page after the last sheet.
struct SheetsOnPage {
    std::size_t first = 0; // the index of the page's top sheet
    std::size_t count = 0; // 1 or 2 (0 for a page past the end)
};
std::size_t pagesForSheets(std::size_t sheets);
SheetsOnPage sheetsOnPage(std::size_t sheets, std::size_t page);
