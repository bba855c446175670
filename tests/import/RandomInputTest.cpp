// Whatever bytes a transcription holds, the import ends, and every line it writes is one record of 24
// columns to the viewer's own reader, with nothing that would break a line or end the text.
#include "ColumnReader.h"
#include "ImportHelper.h"

#include <gtest/gtest.h>

#include <random>

using namespace transcription;

namespace {

// Pieces a transcription is made of, and the odd ones that go wrong in readers.
const std::vector<std::string>& pieces() {
    // Built once and handed out by reference, so the random loop can index it on each pass without
    // making it again. The zero byte needs the counted constructor, because a plain literal would
    // end at it and give an empty string.
    static const std::vector<std::string> p = {",",
                                               ";",
                                               "\t",
                                               "|",
                                               "\"",
                                               "\"\"",
                                               "\r\n",
                                               "\n",
                                               "\r",
                                               " ",
                                               "a",
                                               "Smith",
                                               "1893",
                                               "3/4/1887",
                                               "Jan",
                                               "5",
                                               "and",
                                               " & ",
                                               ", Jr.",
                                               "(Rev.)",
                                               "\xC5\x81",
                                               "\xC3\xA9",
                                               "\xE6\x9D\x8E",
                                               "\xF0\x9F\x98\x80",
                                               "\xFF",
                                               "\xC3",
                                               std::string(1, '\0'),
                                               "\xEF\xBB\xBF",
                                               "\xFF\xFE",
                                               "#1",
                                               "abt ",
                                               "Van ",
                                               "see page",
                                               std::string(60, 'x')};
    return p;
}

TEST(RandomInput, AlwaysGivesRecordsOf24Columns) {
    // The seed is fixed and the generator's sequence is laid down by the standard, so a round
    // number in a failure message leads back to the same text. Adding or moving a draw in the loop
    // changes the rounds that follow.
    std::mt19937 random(1892);
    for (int round = 0; round < 1500; ++round) {
        std::string csv;
        // From 0 to 59 pieces, so an empty transcription can come up too.
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i)
            csv += pieces()[random() % pieces().size()];
        ReadingOptions options;
        if (random() % 3 == 0)
            options.header = false;
        if (random() % 4 == 0)
            options.encoding = random() % 2 ? Encoding::Utf8 : Encoding::Windows1252;
        // The profile names columns by number, so it can be tried with or without a header row,
        // and on texts with fewer than five columns.
        const QString profile = random() % 2 ? QStringLiteral("name = #1\ndeath-date = #2\nparents = #3\n"
                                                              "father = #4\nbook = \"1\"\nignore = #5\n")
                                             : QString();
        const Imported imported = importText(csv, profile, options);
        ASSERT_EQ(imported.reg.find('\0'), std::string::npos) << round;
        // An empty register passes: the loop is not entered.
        for (std::size_t at = 0; at < imported.reg.size();) {
            const std::size_t end = imported.reg.find("\r\n", at);
            // This must stop the test. With no line end found, end + 2 would wrap round to 1 and
            // the loop would read the same text again without end.
            ASSERT_NE(end, std::string::npos) << round;
            const std::string line = imported.reg.substr(at, end - at);
            // The line was cut at the first CR LF pair, so what this can still find is a CR or LF
            // standing alone.
            ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << round;
            EXPECT_EQ(splitColumns(line).size(), 24u) << round << ": " << line;
            at = end + 2;
        }
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // test for the prefix.
        for (const std::string& report : imported.report)
            ASSERT_EQ(report.rfind("row ", 0), 0u) << report;
    }
}

} // namespace
