// Reading a transcription: the delimiter, the encoding, the quoting, the rows.
#include "CaseName.h"
#include "CsvCursor.h"
#include "ImportHelper.h"
#include "SourceText.h"

#include <gtest/gtest.h>

using namespace transcription;

namespace {

// The third argument of the instantiation makes the test names, and gtest wants those unique and
// made of letters, digits and underscores. The same holds for the other case tables.
struct DelimiterCase {
    const char* name;
    std::string text;
    char expected;
};

class Delimiter : public ::testing::TestWithParam<DelimiterCase> {};

TEST_P(Delimiter, IsTheOneMetMostOftenOutsideQuotesInTheFirstRow) {
    EXPECT_EQ(detectDelimiter(GetParam().text), GetParam().expected);
}

// A tie is settled by the order of the candidates, not by their place in the text: in "a\tb;c" the
// tab comes first, yet the semicolon wins with one each. Quotes matter twice, for counting and for
// finding where the row ends: "a\nb";c;d is one row with two semicolons, and the four commas of
// the next row have no say.
INSTANTIATE_TEST_SUITE_P(
    Cases, Delimiter,
    ::testing::Values(DelimiterCase{"comma", "a,b,c\n1,2,3\n", ','},
                      DelimiterCase{"semicolon", "a;b;c\n", ';'}, DelimiterCase{"tab", "a\tb\tc\n", '\t'},
                      DelimiterCase{"pipe", "a|b|c\n", '|'},
                      DelimiterCase{"most_often_wins", "a;b;c,d\n", ';'},
                      DelimiterCase{"tie_goes_to_the_earlier_in_the_list", "a|b;c\td,e\n", ','},
                      DelimiterCase{"tie_of_semicolon_and_tab", "a\tb;c\n", ';'},
                      DelimiterCase{"none_is_a_comma", "name\nSmith\n", ','},
                      DelimiterCase{"inside_quotes_does_not_count", "\"a;b;c\",d\n", ','},
                      DelimiterCase{"quoted_line_break_is_still_the_first_row", "\"a\nb\";c;d\ne,f,g,h,i\n",
                                    ';'},
                      DelimiterCase{"only_the_first_row", "a;b\n1,2,3,4,5\n", ';'},
                      DelimiterCase{"rows_of_blanks_before_it_are_passed_over", "\n  \r\na|b\n", '|'},
                      DelimiterCase{"cr_ends_the_row", "a;b\r1,2,3\r", ';'}),
    caseName<DelimiterCase>);

// The expected bytes are those after preparation: still in the encoding found, but without a byte
// order mark that was recognised.
struct EncodingCase {
    const char* name;
    std::string raw;
    // Empty means that the encoding is to be found from the bytes; a value overrules what they
    // look like.
    std::optional<Encoding> given;
    Encoding encoding;
    std::string bytes;
};

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, AreFoundOrGiven) {
    const SourceText text = prepareText(GetParam().raw, GetParam().given);
    EXPECT_EQ(text.encoding, GetParam().encoding);
    EXPECT_EQ(text.text, GetParam().bytes);
}

// Literals such as "Pe\xC3\xB1" "a" are split because a hex escape takes in all hex digits after
// it, and the a would become part of it. The UTF-16 texts hold zero bytes and so give their
// length, 6. They come out recoded, F1 00 as C3 B1, and count as UTF-8. A text taken for
// Windows-1252 keeps its bytes as they are: after the stray FC, the earlier C3 B1 stays two bytes.
// With Windows-1252 given, even the byte order mark stays, as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    ::testing::Values(
        EncodingCase{"utf8",
                     "Pe\xC3\xB1"
                     "a",
                     {},
                     Encoding::Utf8,
                     "Pe\xC3\xB1"
                     "a"},
        EncodingCase{"utf8_with_bom",
                     "\xEF\xBB\xBFPe\xC3\xB1"
                     "a",
                     {},
                     Encoding::Utf8,
                     "Pe\xC3\xB1"
                     "a"},
        EncodingCase{"ascii", "Smith", {}, Encoding::Utf8, "Smith"},
        EncodingCase{"windows_1252",
                     "Pe\xF1"
                     "a",
                     {},
                     Encoding::Windows1252,
                     "Pe\xF1"
                     "a"},
        // One byte that is no UTF-8 makes the whole file Windows-1252.
        EncodingCase{"one_bad_byte_far_on",
                     "Pe\xC3\xB1"
                     "a\nM\xFCller",
                     {},
                     Encoding::Windows1252,
                     "Pe\xC3\xB1"
                     "a\nM\xFCller"},
        EncodingCase{"overlong_form", "\xC0\xAF", {}, Encoding::Windows1252, "\xC0\xAF"},
        EncodingCase{"surrogate", "\xED\xA0\x80", {}, Encoding::Windows1252, "\xED\xA0\x80"},
        EncodingCase{"cut_short", "ab\xE2\x82", {}, Encoding::Windows1252, "ab\xE2\x82"},
        EncodingCase{
            "past_the_last_code_point", "\xF4\x90\x80\x80", {}, Encoding::Windows1252, "\xF4\x90\x80\x80"},
        EncodingCase{"four_bytes", "\xF0\x9F\x98\x80", {}, Encoding::Utf8, "\xF0\x9F\x98\x80"},
        EncodingCase{"given_windows_1252_over_utf8", "\xEF\xBB\xBF\xC3\xB1", Encoding::Windows1252,
                     Encoding::Windows1252, "\xEF\xBB\xBF\xC3\xB1"},
        EncodingCase{"given_utf8", "a", Encoding::Utf8, Encoding::Utf8, "a"},
        EncodingCase{
            "utf16_little_endian", std::string("\xFF\xFEP\0\xF1\0", 6), {}, Encoding::Utf8, "P\xC3\xB1"},
        EncodingCase{
            "utf16_big_endian", std::string("\xFE\xFF\0P\0\xF1", 6), {}, Encoding::Utf8, "P\xC3\xB1"}),
    caseName<EncodingCase>);

// Whatever the encoding, the register holds the same Windows-1252 bytes.
TEST(Encodings, GiveTheSameRegister) {
    // Surname is the fourth column of the register and given name the fifth; the columns not
    // listed are empty.
    const std::string expected = registerLine({"", "", "",
                                               "Pe\xF1"
                                               "a",
                                               "Jos\xE9"});
    // The same sheet three times: UTF-8, UTF-8 with a byte order mark and CR LF, and Windows-1252.
    // In the second the mark has to go before the header is matched, or the first column would not
    // be called Surname. In the third, F1 followed by a plain letter is no UTF-8, which settles
    // the encoding.
    for (const std::string& csv : {std::string("Surname,Given\nPe\xC3\xB1"
                                               "a,Jos\xC3\xA9\n"),
                                   std::string("\xEF\xBB\xBFSurname,Given\r\nPe\xC3\xB1"
                                               "a,Jos\xC3\xA9\r\n"),
                                   std::string("Surname,Given\nPe\xF1"
                                               "a,Jos\xE9\n")}) {
        const Imported imported = importText(csv);
        EXPECT_EQ(imported.reg, expected) << csv;
        EXPECT_TRUE(imported.report.empty());
    }
}

// The numbers are listed beside the rows because they count rows and not lines of text: a break
// inside quotes does not raise them.
struct QuotingCase {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> numbers;
};

class Quoting : public ::testing::TestWithParam<QuotingCase> {};

TEST_P(Quoting, ReadsRowsAndCells) {
    CsvCursor cursor(GetParam().text, ',');
    // One row is filled again by each call to next, so its cells are copied into strings of their
    // own before the loop goes on.
    CsvRow row;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> numbers;
    // For an empty text the first call already returns false, which gives no rows at all. A line
    // end at the close of the text does not start another row either.
    while (cursor.next(row)) {
        rows.emplace_back(row.cells.begin(), row.cells.end());
        numbers.push_back(row.number);
    }
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_EQ(numbers, GetParam().numbers);
}

// A quote opens a quoted part at the start of a cell or after leading blanks, which are dropped:
// a, "b,c" ,d gives "b,c " with the blank behind the quote kept. Further in, as in ab"c, it is an
// ordinary character. Three delimiters make four cells, so ",a,," ends in two empty ones. CR LF is
// one break but LF CR is two, with an empty row between them. A quote that is never closed takes
// in the rest, the last line end included.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    ::testing::Values(
        QuotingCase{"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        QuotingCase{"delimiter_inside_quotes", "a,\"b,c\",d", {{"a", "b,c", "d"}}, {1}},
        QuotingCase{"doubled_quotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}, {1}},
        QuotingCase{"only_a_doubled_quote", "\"\"\"\"", {{"\""}}, {1}},
        QuotingCase{"empty_quoted", "\"\",a", {{"", "a"}}, {1}},
        QuotingCase{"line_break_inside_quotes", "\"one\ntwo\",x\ny\n", {{"one\ntwo", "x"}, {"y"}}, {1, 2}},
        QuotingCase{"crlf_inside_quotes", "\"one\r\ntwo\"\r\ny\r\n", {{"one\r\ntwo"}, {"y"}}, {1, 2}},
        QuotingCase{"text_after_the_closing_quote_joins", "\"ab\"cd,e", {{"abcd", "e"}}, {1}},
        QuotingCase{"quote_inside_an_unquoted_cell", "ab\"c,d", {{"ab\"c", "d"}}, {1}},
        QuotingCase{"blanks_before_the_quote", "a, \"b,c\" ,d", {{"a", "b,c ", "d"}}, {1}},
        QuotingCase{"quote_never_closed", "a,\"b,c\nd\n", {{"a", "b,c\nd\n"}}, {1}},
        QuotingCase{"line_ends", "a\r\nb\rc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}, {1, 2, 3, 4}},
        QuotingCase{"lf_cr_is_two_breaks", "a\n\rb", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        QuotingCase{"empty_cells", ",a,,", {{"", "a", "", ""}}, {1}},
        QuotingCase{"empty_line_is_a_row", "a\n\nb\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        QuotingCase{"nothing", "", {}, {}}),
    caseName<QuotingCase>);

TEST(Quoting, AnUnclosedQuoteIsReported) {
    // The report names row 2, where the quote opens. The value runs on through the Jones line, so
    // one record comes out instead of two.
    const Imported imported = importText("Surname,Notes\nSmith,\"never closed\nJones,x\n");
    EXPECT_EQ(imported.report,
              std::vector<std::string>{"row 2: a quote is not closed: the rest of the file is one value"});
    // Notes are the 23rd column. The break inside the value has become a blank, and the one at its
    // end is trimmed away.
    EXPECT_EQ(imported.reg, registerLine({"",
                                          "",
                                          "",
                                          "Smith",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "",
                                          "never closed Jones,x"}));
}

// Rows of only blanks are passed over, and counted: the report names the rows as the file has them.
TEST(Rows, OfOnlyBlanksAreSkippedAndCounted) {
    // Rows 1 and 2 are blank, so the header is row 3; rows 4 and 5 are passed over, the latter
    // although it has delimiters. The cell broken over two lines is still one row, 6, and Jones is
    // row 7.
    const Imported imported =
        importText("\r\n  \r\nSurname,Sex\r\n\r\n ,  ,\r\n\"Two\nlines\",Male\r\nJones,F\r\n");
    // "Male" goes into the register whole: the import reports that it is too long but does not
    // shorten it.
    EXPECT_EQ(imported.reg, registerLine({"", "", "", "Two lines", "", "", "Male"}) +
                                registerLine({"", "", "", "Jones", "", "", "F"}));
    EXPECT_EQ(imported.report, std::vector<std::string>{"row 6: sex: longer than the field (cut when read)"});
}

// A record whose every field is empty, as the export writes it, is a record; a row a spreadsheet
// leaves empty is none.
TEST(Rows, OfQuotedEmptyCellsAreRecords) {
    // Both rows after the header have two empty cells, so their contents cannot tell them apart.
    // It is the quotes that make the first a record, while the lone comma gives nothing.
    const Imported imported = importText("Surname,Given\n\"\",\"\"\n,\nSmith,John\n");
    EXPECT_EQ(imported.reg, registerLine({}) + registerLine({"", "", "", "Smith", "John"}));
}

TEST(Rows, WithoutAHeaderAreAllData) {
    // No delimiter is given, so the semicolon has to be found in the first row even though that
    // row is data. With no header to go by, the profile names the columns by number.
    const Imported imported =
        importText("Smith;John\nJones;Mary\n", "surname = #1\ngiven = #2\nheader = no\n");
    EXPECT_EQ(imported.reg,
              registerLine({"", "", "", "Smith", "John"}) + registerLine({"", "", "", "Jones", "Mary"}));
}

TEST(Values, AreTrimmedAndTheirLineBreaksMadeBlanks) {
    // Blanks and tabs are trimmed although they stand inside the quotes. CR LF turns into one
    // blank, as do a lone LF and a lone CR, while the two blanks in "Oak  Grove" are not drawn
    // together.
    const Imported imported =
        importText("Surname,Place of Death\n\" \tSmith  \",\"Oak  Grove\r\nTwp.\nnear\rhere\"\n");
    EXPECT_EQ(imported.reg, registerLine({"", "", "", "Smith", "", "", "", "", "", "", "", "", "", "", "", "",
                                          "Oak  Grove Twp. near here"}));
}

TEST(Values, HoldingQuotesAreQuotedAsTheRegisterQuotes) {
    // Reading takes the doubled quotes apart, to O"Neil and "Bud" with its own quotes. Writing has
    // to quote the values again, or the register's reader would not get them back.
    const Imported imported = importText("Surname,Given\n\"O\"\"Neil\",\"\"\"Bud\"\"\"\n");
    EXPECT_EQ(imported.reg, registerLine({"", "", "", "O\"Neil", "\"Bud\""}));
}

} // namespace
