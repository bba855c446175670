#include "Citation.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CiteCase {
    const char* name;
    std::string book, page, line, surname, givenNames, dateOfDeath;
    QString expected;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const CiteCase& c, std::ostream* os) { *os << c.name; }

// Every other field holds text of its own, so reading a wrong field shows in the result.
RecordFields fieldsOf(const CiteCase& c) {
    static const RecordFields others = {"",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "Race",
                                        "Sex",
                                        "Age",
                                        "Father",
                                        "Mother",
                                        "MarriedSingle",
                                        "PlaceOfBirth",
                                        "Occupation",
                                        "19010312",
                                        "",
                                        "PlaceOfDeath",
                                        "Cause",
                                        "Duration",
                                        "Interment",
                                        "03/14/1901",
                                        "03/20/1901",
                                        "Notes"};
    RecordFields fields = others;
    fields[0] = c.book;
    fields[1] = c.page;
    fields[2] = c.line;
    fields[3] = c.surname;
    fields[4] = c.givenNames;
    fields[14] = c.dateOfDeath;
    return fields;
}

class CitationTest : public testing::TestWithParam<CiteCase> {};

TEST_P(CitationTest, CitesTheRecord) { EXPECT_EQ(citationText(fieldsOf(GetParam())), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Records, CitationTest,
    testing::Values(
        CiteCase{"BothNameParts", "1", "27", "14", "Pike", "Edith Mae", "03/12/1901",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 14: Pike, Edith Mae, died "
                 "03/12/1901"},
        CiteCase{"SurnameOnly", "2", "105", "3", "Pike", "", "1899",
                 "Tolvane County Death Records - Brenholm, Book 2, Page 105, Line 3: Pike, died 1899"},
        CiteCase{"GivenNamesOnly", "2", "105", "4", "", "Baby Girl", "1899",
                 "Tolvane County Death Records - Brenholm, Book 2, Page 105, Line 4: Baby Girl, died 1899"},
        CiteCase{
            "NoName", "1", "8", "1", "", "", "05/01/1895",
            "Tolvane County Death Records - Brenholm, Book 1, Page 8, Line 1: (no name), died 05/01/1895"},
        CiteCase{
            "NamesOfBlanksOnly", "1", "8", "2", " \t", "\x01 ", "05/01/1895",
            "Tolvane County Death Records - Brenholm, Book 1, Page 8, Line 2: (no name), died 05/01/1895"},
        CiteCase{"BlanksTrimmedAtBothEndsOnly", " 1\t", "\t27 ",
                 "\x01"
                 "14\x1f",
                 " \tPike \x01", "\x01 Edith  Mae\t", "  03/12/1901\r\n",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 14: Pike, Edith  Mae, died "
                 "03/12/1901"},
        CiteCase{"EmptyDate", "1", "27", "15", "Pike", "Samuel", "",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 15: Pike, Samuel"},
        CiteCase{"DateOfBlanksOnly", "1", "27", "16", "Pike", "Anna", " \t\x01 ",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 16: Pike, Anna"},
        CiteCase{
            "HighBytesDecoded", "1", "30", "2",
            "Pe\xF1"
            "a",
            "Ren\xE9"
            "e \x80",
            "\x93"
            "1901\x94",
            QString::fromUtf8("Tolvane County Death Records - Brenholm, Book 1, Page 30, Line 2: Peña, Renée "
                              "€, died “1901”")},
        // Only bytes 1 to 32 are blanks: a no-break space (0xA0), a "!" (33) and a NUL stay.
        CiteCase{"OnlyLowBytesAreBlanks", "1", "30", "3", "\xA0Pike!", std::string(" Ann\0 ", 6), "",
                 QString::fromUtf8(
                     "Tolvane County Death Records - Brenholm, Book 1, Page 30, Line 3: \u00A0Pike!, "
                     "Ann") +
                     QChar(0)}),
    caseName<CiteCase>);

} // namespace
