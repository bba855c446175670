#include "CaseName.h"
#include "RecordTexts.h"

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

TEST_P(CitationTest, CitesTheRecord) {
    EXPECT_EQ(recordtexts::citationText(fieldsOf(GetParam())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Records, CitationTest,
    testing::Values(
        CiteCase{"BothNameParts", "1", "27", "14", "Pike", "Edith Mae", "03/12/1901",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 14: Pike, Edith Mae, died "
                 "03/12/1901."},
        CiteCase{"SurnameOnly", "2", "105", "3", "Pike", "", "1899",
                 "Tolvane County Death Records - Brenholm, Book 2, Page 105, Line 3: Pike, died 1899."},
        CiteCase{"GivenNamesOnly", "2", "105", "4", "", "Baby Girl", "1899",
                 "Tolvane County Death Records - Brenholm, Book 2, Page 105, Line 4: Baby Girl, died 1899."},
        CiteCase{
            "NoName", "1", "8", "1", "", "", "05/01/1895",
            "Tolvane County Death Records - Brenholm, Book 1, Page 8, Line 1: (no name), died 05/01/1895."},
        CiteCase{
            "NamesOfBlanksOnly", "1", "8", "2", " \t", "\x01 ", "05/01/1895",
            "Tolvane County Death Records - Brenholm, Book 1, Page 8, Line 2: (no name), died 05/01/1895."},
        // Blanks at the ends go; inside the name and the date every run of them is one space. Book, page
        // and line are trimmed only.
        CiteCase{"BlanksTrimmedAndRunsMadeOne", " 1\t", "\t2 7 ",
                 "\x01"
                 "14\x1f",
                 " \tPike \x01", "\x01 Edith \t\x1f Mae\t", "  03/12\t\t/1901\r\n",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 2 7, Line 14: Pike, Edith Mae, died "
                 "03/12 /1901."},
        CiteCase{"EmptyDate", "1", "27", "15", "Pike", "Samuel", "",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 15: Pike, Samuel."},
        CiteCase{"DateOfBlanksOnly", "1", "27", "16", "Pike", "Anna", " \t\x01 ",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 16: Pike, Anna."},
        // Date parts of dashes and question marks only say nothing and are left out.
        CiteCase{
            "UnknownYearLeftOut", "1", "27", "17", "Pike", "Ida", "Jan 19 ----",
            "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 17: Pike, Ida, died Jan 19."},
        CiteCase{"NothingKnownNoDiedPart", "1", "27", "18", "Pike", "Ora", "--- --- ----",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 18: Pike, Ora."},
        CiteCase{"QuestionMarksAndDashesMixed", "1", "27", "19", "Pike", "Lem", "?-? 3  ??",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 19: Pike, Lem, died 3."},
        CiteCase{"PartlyKnownPartsKept", "1", "27", "20", "Pike", "Roy", "Jan? -5 18??",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 20: Pike, Roy, died Jan? -5 "
                 "18??."},
        // One full stop at the end, not two.
        CiteCase{"NameEndingInFullStop", "1", "27", "21", "Pike", "Wm.", "",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 21: Pike, Wm."},
        CiteCase{
            "DateEndingInFullStop", "1", "27", "22", "Pike", "Jas.", "Jan. 5, 1893.",
            "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 22: Pike, Jas., died Jan. 5, "
            "1893."},
        CiteCase{"NameFullStopThenUnknownDate", "1", "27", "23", "Pike", "Chas.", "-- ??",
                 "Tolvane County Death Records - Brenholm, Book 1, Page 27, Line 23: Pike, Chas."},
        CiteCase{
            "HighBytesDecoded", "1", "30", "2",
            "Pe\xF1"
            "a",
            "Ren\xE9"
            "e \x80",
            "\x93"
            "1901\x94",
            QString::fromUtf8("Tolvane County Death Records - Brenholm, Book 1, Page 30, Line 2: Peña, Renée "
                              "€, died “1901”.")},
        // Only bytes 1 to 32 are blanks: a no-break space (0xA0), a "!" (33) and a NUL stay, and a no-break
        // space alone is a date part of its own.
        CiteCase{"OnlyLowBytesAreBlanks", "1", "30", "3", "\xA0Pike!", std::string(" Ann\0 ", 6), "\xA0",
                 QString::fromUtf8(
                     "Tolvane County Death Records - Brenholm, Book 1, Page 30, Line 3: \u00A0Pike!, "
                     "Ann") +
                     QChar(0) + QString::fromUtf8(", died \u00A0.")}),
    [](const testing::TestParamInfo<CiteCase>& info) { return std::string(info.param.name); });

} // namespace
