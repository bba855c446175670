// mrv-tool index: the printed index as text, compared byte for byte with entries worked out by hand from
// index_register.mrv. In name order its records are: 6 (no name, 1901, Amberg, Oak Cem.), 5 Infant (1901,
// Amberg, Pine Cemetery), 2 Adams, John  Henry (1899, kettle creek township, oak cem.), 3 Adams, Mary
// (1899, Kettle Creek Twp., Pine Cem.), 4 Brown (no date, "---", no interment), 1 Zeller, Anna (1900,
// Kettle Creek Twp., Oak Cem.). Places are headed by the form written most often; "Pine Cem." and "Pine
// Cemetery" are written once each, and "Pine Cem." comes first in the file.
#include "CaseName.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The arguments of a case hold only what sets it apart; the test adds the register and the locale.
// The expected text is the whole standard output, line feeds included: a heading starts with "# ",
// an entry has three columns with a tab between them, and the last number of the third column is
// the record's number in the list at the top.
struct IndexCase {
    const char* name;
    std::vector<std::string> args;
    const char* expected;
};

// GoogleTest finds this by the argument's type and names a failing case with it, instead of
// dumping the bytes of the struct.
void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class PrintedIndex : public testing::TestWithParam<IndexCase> {};

// A nonzero exit doesn't stop the test, so the comparison of the output is reported as well,
// beside what the tool wrote to its error stream.
TEST_P(PrintedIndex, PrintsItsEntriesInOrder) {
    // A copy, because the parameter is const and shared, and the common options are added to it.
    std::vector<std::string> args = GetParam().args;
    // The locale is given outright, so the expected name order is stated for en_US and not for
    // whatever the machine is set to.
    args.insert(args.end(), {"--file", TEST_DATA_DIR "/index_register.mrv", "--locale", "en_US"});
    const ToolRun r = runTool(args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), GetParam().expected);
}

// By surname there are no headings; the other kinds group the same entries and keep the name order
// inside each group. Record 4 shows what is missing: its year prints as "-", and its group "# not
// given" comes last, even after 1901. Record 2 shows the cleaning: its two blanks print as one,
// and "kettle creek township" goes under "Kettle Creek Twp.", the form records 1 and 3 use. With
// the surname criterion only 2 and 3 remain, and the years 1900 and 1901 get no heading.
INSTANTIATE_TEST_SUITE_P(Index, PrintedIndex,
                         testing::Values(IndexCase{"BySurname",
                                                   {"index", "--by", "surname"},
                                                   "(no name)\t1901\t2/011/6\n"
                                                   "Infant\t1901\t2/010/5\n"
                                                   "Adams, John Henry\t1899\t1/001/2\n"
                                                   "Adams, Mary\t1899\t1/001/3\n"
                                                   "Brown\t-\t2/010/4\n"
                                                   "Zeller, Anna\t1900\t1/001/1\n"},
                                         IndexCase{"ByPlaceOfDeath",
                                                   {"index", "--by", "place"},
                                                   "# Amberg\n"
                                                   "(no name)\t1901\t2/011/6\n"
                                                   "Infant\t1901\t2/010/5\n"
                                                   "# Kettle Creek Twp.\n"
                                                   "Adams, John Henry\t1899\t1/001/2\n"
                                                   "Adams, Mary\t1899\t1/001/3\n"
                                                   "Zeller, Anna\t1900\t1/001/1\n"
                                                   "# not given\n"
                                                   "Brown\t-\t2/010/4\n"},
                                         IndexCase{"ByPlaceOfInterment",
                                                   {"index", "--by", "interment"},
                                                   "# Oak Cem.\n"
                                                   "(no name)\t1901\t2/011/6\n"
                                                   "Adams, John Henry\t1899\t1/001/2\n"
                                                   "Zeller, Anna\t1900\t1/001/1\n"
                                                   "# Pine Cem.\n"
                                                   "Infant\t1901\t2/010/5\n"
                                                   "Adams, Mary\t1899\t1/001/3\n"
                                                   "# not given\n"
                                                   "Brown\t-\t2/010/4\n"},
                                         IndexCase{"ByYear",
                                                   {"index", "--by", "year"},
                                                   "# 1899\n"
                                                   "Adams, John Henry\t1899\t1/001/2\n"
                                                   "Adams, Mary\t1899\t1/001/3\n"
                                                   "# 1900\n"
                                                   "Zeller, Anna\t1900\t1/001/1\n"
                                                   "# 1901\n"
                                                   "(no name)\t1901\t2/011/6\n"
                                                   "Infant\t1901\t2/010/5\n"
                                                   "# not given\n"
                                                   "Brown\t-\t2/010/4\n"},
                                         IndexCase{"OfTheRecordsTheCriteriaChoose",
                                                   {"index", "--by", "year", "--surname", "adams"},
                                                   "# 1899\n"
                                                   "Adams, John Henry\t1899\t1/001/2\n"
                                                   "Adams, Mary\t1899\t1/001/3\n"}),
                         caseName<IndexCase>);

// This can share the suite name with the cases above because theirs carries the prefix: they run
// as Index/PrintedIndex. The register is a good one, so the kind "cause" is the only thing to
// refuse.
TEST(PrintedIndex, RefusesAnUnknownKind) {
    const ToolRun r = runTool({"index", "--by", "cause", "--file", TEST_DATA_DIR "/index_register.mrv"});
    EXPECT_EQ(r.exitCode, 2);
    // Nothing of an index may come out before the refusal.
    EXPECT_TRUE(r.out.isEmpty());
    // Only this part of the message is fixed; the text around it may change.
    EXPECT_NE(r.err.indexOf("--by must be surname, interment, place or year"), -1);
}

} // namespace
