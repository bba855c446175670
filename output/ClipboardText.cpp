/*
 * Joins the sheet's caption with its row captions and values, paired by row index, into one text.
 */
#include "ClipboardText.h"

namespace {

constexpr QLatin1String LineEnd("\r\n");
constexpr QLatin1String CaptionGap("  ");

} // namespace

QString clipboardText(const SheetTexts& texts) {
    QString text = texts.caption + LineEnd + LineEnd;
    for (int row = 0; row < RecordRowCount; ++row)
        text += texts.captions[row] + CaptionGap + texts.values[row] + LineEnd;
    return text;
}
