#include "SheetLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Each group of rows starts this much lower than one more line would put it.
constexpr int GroupStep = 15;
// Values stand this much higher than their captions (device pixels, like the group step: not scaled).
constexpr int ValueRaise = 3;
// The title is centred a little right of the caption edge.
constexpr int TitleShift = 5;
// Rows start below the title and two empty lines.
constexpr int FirstRowLine = 3;

} // namespace

int InchesToPixels(double inches, int pageWidth, int pageHeight, bool landscape) {
    const double dimension = landscape ? pageHeight : pageWidth;
    // Divide first, then truncate toward zero (not round): that fixes the exact pixel of every position.
    return static_cast<int>(std::trunc(dimension / 8.5 * inches));
}

std::vector<SheetPlacement> layoutRecordSheet(const SheetTexts& texts, const SheetPage& page,
                                              std::uint8_t topHalf, const SheetMeasures& measures) {
    const auto inches = [&page](double value) {
        return InchesToPixels(value, page.width, page.height, page.landscape);
    };

    const int edge = inches(2.5);
    const int lineHeight = measures.captionHeight(QStringLiteral("X"));
    const int top = topHalf != 0 ? inches(0.75) : inches(6.25);

    std::vector<SheetPlacement> placements;
    placements.reserve(1 + 2 * RecordRowCount);

    const int titleWidth = measures.captionWidth(texts.caption);
    placements.push_back({texts.caption, SheetPlacement::Caption, edge - titleWidth / 2 + TitleShift, top});

    std::array<int, RecordRowCount> rowY{};
    for (int row = 0; row < RecordRowCount; ++row)
        rowY[row] = top + (row + FirstRowLine) * lineHeight + GroupStep * RecordRows[row].group;

    for (int row = 0; row < RecordRowCount; ++row) {
        const QString& caption = texts.captions[row];
        placements.push_back(
            {caption, SheetPlacement::Caption, edge - measures.captionWidth(caption), rowY[row]});
    }

    const int valueX = edge + measures.valueWidth(QStringLiteral("W"));
    for (int row = 0; row < RecordRowCount; ++row)
        placements.push_back({texts.values[row], SheetPlacement::Value, valueX, rowY[row] - ValueRaise});

    return placements;
}

std::size_t pagesForSheets(std::size_t sheets) { return sheets / 2 + sheets % 2; }

SheetsOnPage sheetsOnPage(std::size_t sheets, std::size_t page) {
    if (page >= pagesForSheets(sheets))
        return {sheets, 0};
    const std::size_t first = page * 2;
    return {first, std::min<std::size_t>(2, sheets - first)};
}
