#pragma once

#include "RecordRows.h"
#include "Translation.h"

#include <QString>
#include <array>

// What the window shows of one record: its caption and the texts of the twenty caption and value labels,
// in the row order of RecordRows. The sheet and the clipboard are built from these alone, so they always
// match the window.
struct SheetTexts {
    QString caption;
    std::array<QString, RecordRowCount> captions;
    std::array<QString, RecordRowCount> values;

    // For callers without a window: the captions are the labels' fixed texts (translated as the window
    // shows them).
    static SheetTexts withFixedCaptions(const QString& caption,
                                        const std::array<QString, RecordRowCount>& values) {
        SheetTexts texts{caption, {}, values};
        for (int row = 0; row < RecordRowCount; ++row)
            texts.captions[row] = Translation::installed().text("RecordRows", RecordRows[row].captionText);
        return texts;
    }
};
