#include "CsvWriter.h"
#include "CaseName.h"
#include "Cp1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fields a case sets, by index; every other field is empty.
using FieldValues = std::vector<std::pair<std::size_t, std::string>>;

RecordFields fieldsOf(const FieldValues& values) {
    RecordFields fields{};
    for (const auto& [index, bytes] : values)
        fields[index] = bytes;
    return fields;
}

// One record's line as the writer hands it to its sink.
std::string csvLine(const RecordFields& fields) {
    std::string line;
    CsvWriter writer([&](std::string_view l) {
        line = l;
        return true;
    });
    EXPECT_TRUE(writer.record(fields));
    return line;
}

// ,"" once per empty field.
std::string empties(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += ",\"\"";
    return text;
}

// The empty fields that end a line, then the line end.
std::string emptyTail(int count) { return empties(count) + "\r\n"; }

const std::string HeaderLine = R"("Book","Page","Line","Surname","Given Names","Color","Sex","Age","Father",)"
                               R"("Mother","Married/Single","Place of Birth","Occupation","Death Key",)"
                               R"("Date of Death","Place of Death","Cause of Death","Duration of Illness",)"
                               R"("Place of Interment","Date of Interment","Date of Record","Notes")"
                               "\r\n";

const RecordFields FullRecord = {
    "1",          "27",          "14",        "Pike",    "Edith Mae",          "White",      "F",
    "67",         "Samuel Pike", "Anna Pike", "W",       "Brenholm",           "Housewife",  "19010312",
    "03/12/1901", "Brenholm",    "Pneumonia", "2 weeks", "Oak Hill, Brenholm", "03/14/1901", "03/20/1901",
    "See book 2"};

const std::string FullRecordLine = R"("1","27","14","Pike","Edith Mae","White","F","67","Samuel Pike",)"
                                   R"("Anna Pike","W","Brenholm","Housewife","19010312","03/12/1901",)"
                                   R"("Brenholm","Pneumonia","2 weeks","Oak Hill, Brenholm","03/14/1901",)"
                                   R"("03/20/1901","See book 2")"
                                   "\r\n";

struct LineCase {
    const char* name;
    FieldValues fields;
    std::string expected;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CsvLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CsvLineTest, QuotesEveryFieldAndDecodesToUtf8) {
    EXPECT_EQ(csvLine(fieldsOf(GetParam().fields)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineTest,
    testing::Values(
        LineCase{"AllFieldsEmpty", {}, "\"\"" + emptyTail(21)},
        LineCase{
            "InnerQuotesDoubled", {{3, "O\"Neil \"Jr\""}}, R"("","","","O""Neil ""Jr""")" + emptyTail(18)},
        LineCase{"FieldOfOnlyQuotes", {{0, "\""}, {1, "\"\""}}, R"("""","""""")" + emptyTail(20)},
        LineCase{"CommaAndSemicolonKept", {{21, "a, b; c"}}, "\"\"" + empties(20) + ",\"a, b; c\"\r\n"},
        LineCase{"LineBreaksStayInsideQuotes",
                 {{0, "one\r\ntwo"}, {1, "lf\nonly"}, {2, "cr\ronly"}},
                 "\"one\r\ntwo\",\"lf\nonly\",\"cr\ronly\"" + emptyTail(19)},
        LineCase{"OtherControlBytesAsTheyAre",
                 {{0, "a\tb"}, {1, std::string("x\0y", 3)}, {2, "\x01\x1f"}},
                 std::string("\"a\tb\",\"x\0y\",\"\x01\x1f\"", 16) + emptyTail(19)},
        LineCase{"HighBytesDecoded",
                 {{3, "Jos\xE9"}, {4, "\x80!"}, {5, "\x93hi\x94"}, {6, "\x9F\xFF\xA0"}},
                 "\"\",\"\",\"\",\"Jos\xC3\xA9\",\"\xE2\x82\xAC!\",\"\xE2\x80\x9Chi\xE2\x80\x9D\","
                 "\"\xC5\xB8\xC3\xBF\xC2\xA0\"" +
                     emptyTail(15)},
        LineCase{"UndefinedBytesKeepTheirValue",
                 {{0, "\x81\x8D\x8F\x90\x9D"}},
                 "\"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\"" + emptyTail(21)}),
    caseName<LineCase>);

// Every byte must come out as the same text the window shows for it.
TEST(CsvLine, EveryByteMatchesTheCodePageDecoding) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string text = b == '"' ? std::string("\"\"") : cp1252::decode(byte).toUtf8().toStdString();
        EXPECT_EQ(csvLine(fieldsOf({{0, byte}})), "\"" + text + "\"" + emptyTail(21));
    }
}

// Plain text is copied eight bytes at a time: a byte that needs more, at any place in a long field and
// between runs of plain text, comes out as when it stands alone.
TEST(CsvLine, EveryByteAtEveryPlaceOfALongField) {
    const std::string plain = "abcdefghijklmnopqrstuvwxyz0123";
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string text = b == '"' ? std::string("\"\"") : cp1252::decode(byte).toUtf8().toStdString();
        for (std::size_t at = 0; at <= plain.size(); at += 3) {
            SCOPED_TRACE(testing::Message() << "byte " << b << " at " << at);
            const std::string field = plain.substr(0, at) + byte + plain.substr(at);
            const std::string expected = plain.substr(0, at) + text + plain.substr(at);
            EXPECT_EQ(csvLine(fieldsOf({{21, field}})), "\"\"" + empties(20) + ",\"" + expected + "\"\r\n");
        }
    }
}

TEST(CsvLine, FullRecordInOrder) { EXPECT_EQ(csvLine(FullRecord), FullRecordLine); }

TEST(CsvWriter, WritesHeaderThenOneLinePerRecord) {
    std::string out;
    CsvWriter writer([&out](std::string_view bytes) {
        out += bytes;
        return true;
    });
    EXPECT_TRUE(writer.header());
    EXPECT_TRUE(writer.record(FullRecord));
    EXPECT_TRUE(writer.record(fieldsOf({{4, "Zo\xEB"}})));
    EXPECT_EQ(out, HeaderLine + FullRecordLine + "\"\",\"\",\"\",\"\",\"Zo\xC3\xAB\"" + emptyTail(17));
}

struct FailCase {
    const char* name;
    int acceptedWrites;        // the sink fails every write after these
    std::vector<bool> results; // header, then two records
};

// A failing case is named, not dumped as bytes.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class CsvWriterFailureTest : public testing::TestWithParam<FailCase> {};

TEST_P(CsvWriterFailureTest, ReportsTheSinksFailure) {
    int writes = 0;
    CsvWriter writer([&writes](std::string_view) { return writes++ < GetParam().acceptedWrites; });
    const std::vector<bool> results = {writer.header(), writer.record(FullRecord), writer.record(FullRecord)};
    EXPECT_EQ(results, GetParam().results);
}

INSTANTIATE_TEST_SUITE_P(Sinks, CsvWriterFailureTest,
                         testing::Values(FailCase{"AtHeader", 0, {false, false, false}},
                                         FailCase{"AtFirstRecord", 1, {true, false, false}},
                                         FailCase{"AtSecondRecord", 2, {true, true, false}},
                                         FailCase{"Never", 3, {true, true, true}}),
                         caseName<FailCase>);

} // namespace

struct FormulaCase {
    const char* name;
    std::string field; // the bytes of the Notes field (ASCII without quotes, so they print as they are)
    bool protectedWithApostrophe;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class FormulaProtection : public testing::TestWithParam<FormulaCase> {};

// The field is the last of its line, so the line ends in it; the header never needs protection.
TEST_P(FormulaProtection, AnApostropheGoesBeforeWhatASpreadsheetWouldCompute) {
    const FormulaCase& c = GetParam();
    std::string asTheyAre, protectedOut;
    CsvWriter plain([&asTheyAre](std::string_view bytes) {
        asTheyAre += bytes;
        return true;
    });
    CsvWriter guarded(
        [&protectedOut](std::string_view bytes) {
            protectedOut += bytes;
            return true;
        },
        CsvWriter::Formulas::Protected);
    const FieldValues values = {{21, c.field}}; // the fields view these bytes
    const RecordFields fields = fieldsOf(values);
    ASSERT_TRUE(plain.header() && plain.record(fields));
    ASSERT_TRUE(guarded.header() && guarded.record(fields));

    const std::string lineStart = HeaderLine + "\"\"" + empties(20) + ",\"";
    EXPECT_EQ(asTheyAre, lineStart + c.field + "\"\r\n");
    EXPECT_EQ(protectedOut, lineStart + (c.protectedWithApostrophe ? "'" : "") + c.field + "\"\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormulaProtection,
    testing::Values(FormulaCase{"Equals", "=1+2", true}, FormulaCase{"Plus", "+1", true},
                    FormulaCase{"At", "@SUM(A1)", true}, FormulaCase{"Tab", "\tx", true},
                    FormulaCase{"CarriageReturn", "\r=1", true}, FormulaCase{"MinusDigit", "-5", true},
                    FormulaCase{"MinusLetter", "-A1+2", true}, FormulaCase{"MinusBracket", "-(1)", true},
                    FormulaCase{"LoneMinus", "-", false}, FormulaCase{"DashMark", "---", false},
                    FormulaCase{"TwoDashes", "--5", false}, FormulaCase{"MinusBlank", "- 5", false},
                    FormulaCase{"MinusControlBlank", "-\x01", false}, FormulaCase{"Empty", "", false},
                    FormulaCase{"EqualsLater", "a=b", false}, FormulaCase{"LineFeedFirst", "\n=1", false},
                    FormulaCase{"ApostropheAlready", "'=1", false}),
    [](const testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });
