#include "RecordTexts.h"

#include <gtest/gtest.h>

namespace {

const QString windowCaption = QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)");

// 300 characters: far wider than any line the clipboard's readers would wrap at.
const QString longCause =
    QStringLiteral("Injuries received when the mill dam gave way; ").repeated(7).left(300);

struct ClipboardCase {
    const char* name;
    std::array<QString, RecordRowCount> values;
    QString expected;
};

std::vector<ClipboardCase> clipboardCases() {
    return {
        {"full record",
         {"1",
          "27",
          "14",
          "Müller, Edith Mae",
          "White",
          "Female",
          "67",
          "Samuel Pike",
          "Anna Pike",
          "Widow",
          "Brenholm",
          "Housewife",
          "03/12/1901",
          "Brenholm",
          "Pneumonia",
          "2 weeks",
          "Oak Hill Cemetery",
          "03/14/1901",
          "03/20/1901",
          "See also book 2, page 4"},
         QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)\r\n"
                        "\r\n"
                        "Book:  1\r\n"
                        "Page:  27\r\n"
                        "Line:  14\r\n"
                        "Name:  Müller, Edith Mae\r\n"
                        "Color:  White\r\n"
                        "Sex:  Female\r\n"
                        "Age:  67\r\n"
                        "Father:  Samuel Pike\r\n"
                        "Mother:  Anna Pike\r\n"
                        "Married/Single:  Widow\r\n"
                        "Place of Birth:  Brenholm\r\n"
                        "Occupation:  Housewife\r\n"
                        "Date of Death:  03/12/1901\r\n"
                        "Place of Death:  Brenholm\r\n"
                        "Cause of Death:  Pneumonia\r\n"
                        "Duration of Illness:  2 weeks\r\n"
                        "Place of Interment:  Oak Hill Cemetery\r\n"
                        "Date of Interment:  03/14/1901\r\n"
                        "Date of Record:  03/20/1901\r\n"
                        "Notes:  See also book 2, page 4\r\n")},
        {"all values empty",
         {},
         QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)\r\n"
                        "\r\n"
                        "Book:  \r\n"
                        "Page:  \r\n"
                        "Line:  \r\n"
                        "Name:  \r\n"
                        "Color:  \r\n"
                        "Sex:  \r\n"
                        "Age:  \r\n"
                        "Father:  \r\n"
                        "Mother:  \r\n"
                        "Married/Single:  \r\n"
                        "Place of Birth:  \r\n"
                        "Occupation:  \r\n"
                        "Date of Death:  \r\n"
                        "Place of Death:  \r\n"
                        "Cause of Death:  \r\n"
                        "Duration of Illness:  \r\n"
                        "Place of Interment:  \r\n"
                        "Date of Interment:  \r\n"
                        "Date of Record:  \r\n"
                        "Notes:  \r\n")},
        {"300-character value stays on one line",
         {"2",          "113",  "9",      "Cole, Amos", "Black",    "Male",    "41",    "", "",
          "Married",    "Ohio", "Miller", "07/02/1899", "Brenholm", longCause, "1 day", "", "07/04/1899",
          "07/10/1899", ""},
         QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)\r\n"
                        "\r\n"
                        "Book:  2\r\n"
                        "Page:  113\r\n"
                        "Line:  9\r\n"
                        "Name:  Cole, Amos\r\n"
                        "Color:  Black\r\n"
                        "Sex:  Male\r\n"
                        "Age:  41\r\n"
                        "Father:  \r\n"
                        "Mother:  \r\n"
                        "Married/Single:  Married\r\n"
                        "Place of Birth:  Ohio\r\n"
                        "Occupation:  Miller\r\n"
                        "Date of Death:  07/02/1899\r\n"
                        "Place of Death:  Brenholm\r\n"
                        "Cause of Death:  ") +
             longCause +
             QStringLiteral("\r\n"
                            "Duration of Illness:  1 day\r\n"
                            "Place of Interment:  \r\n"
                            "Date of Interment:  07/04/1899\r\n"
                            "Date of Record:  07/10/1899\r\n"
                            "Notes:  \r\n")},
    };
}

TEST(ClipboardText, CaptionBlankLineAndTwentyCaptionValueLinesEachEndingInCrLf) {
    ASSERT_EQ(longCause.size(), 300);
    for (const ClipboardCase& c : clipboardCases()) {
        SCOPED_TRACE(c.name);
        const QString text =
            recordtexts::clipboardText(SheetTexts::withFixedCaptions(windowCaption, c.values));
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), 22);
    }
}

} // namespace
