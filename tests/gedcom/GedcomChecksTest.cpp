// The tests' own checks catch the faults they are there for.
#include "GedcomChecks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines)
        s += line + "\r\n";
    return s;
}

const std::vector<std::string> Head = {"0 HEAD", "1 GEDC", "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED",
                                       "1 CHAR UTF-8"};

std::string file(const std::vector<std::string>& body) {
    std::vector<std::string> lines = Head;
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("0 TRLR");
    return crlf(lines);
}

const std::vector<std::string> Family = {
    "0 @I1@ INDI",  "1 NAME Ann /Lee/", "2 GIVN Ann",
    "2 SURN Lee",   "1 DEAT",           "2 DATE 5 JAN 1893",
    "2 CAUS Fever", "2 SOUR @S1@",      "3 PAGE Book 1, Page 001, Line 1",
    "1 FAMC @F1@",  "0 @I2@ INDI",      "1 NAME Tom /Lee/",
    "2 GIVN Tom",   "2 SURN Lee",       "1 FAMS @F1@",
    "0 @F1@ FAM",   "1 HUSB @I2@",      "1 CHIL @I1@",
    "0 @S1@ SOUR",  "1 TITL Register"};

std::vector<std::string> replaced(std::vector<std::string> lines, const std::string& from,
                                  const std::string& to) {
    for (std::string& line : lines)
        if (line == from)
            line = to;
    return lines;
}

struct StructureCase {
    const char* name;
    std::string text;
    std::string problem; // a part of one of the problems; empty for none
};
void PrintTo(const StructureCase& c, std::ostream* os) { *os << c.name; }
class StructureCheck : public testing::TestWithParam<StructureCase> {};

TEST_P(StructureCheck, FindsTheFault) {
    const StructureCase& c = GetParam();
    const std::vector<std::string> problems = gedtest::structureProblems(c.text);
    if (c.problem.empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    ASSERT_FALSE(problems.empty());
    bool found = false;
    for (const std::string& p : problems)
        found = found || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(found) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StructureCheck,
    testing::Values(
        StructureCase{"Sound", file(Family), ""},
        StructureCase{"LongLine", file({"0 @N1@ NOTE " + std::string(244, 'a')}), "256 bytes long"},
        StructureCase{"LineFeedOnly", "0 HEAD\n0 TRLR\r\n", "line 1: does not end with CR LF"},
        StructureCase{"NoEndAtTheEnd", file({}) + "0 TRLR", "does not end with CR LF"},
        StructureCase{"ByteOrderMark", "\xEF\xBB\xBF" + file({}), "byte-order mark"},
        StructureCase{"InvalidUtf8",
                      file({"0 @N1@ NOTE Pe\xf1"
                            "a"}),
                      "invalid UTF-8"},
        StructureCase{"LevelSkipped", file({"0 @I1@ INDI", "2 DATE 1893"}), "no line of the level"},
        StructureCase{"AtSignAlone", file({"0 @N1@ NOTE a@b"}), "not doubled"},
        StructureCase{"AtSignsDoubled", file({"0 @N1@ NOTE a@@b @@@@"}), ""},
        StructureCase{"ValueBeginningWithAnAtSign", file({"0 @N1@ NOTE @@home@@"}), "begins with \"@\""},
        StructureCase{"NoteTextOnItsContLine", file({"0 @N1@ NOTE", "1 CONT @@home@@"}), ""},
        StructureCase{"ConcAfterABlank", file({"0 @N1@ NOTE abc ", "1 CONC def"}), "cut next to a blank"},
        StructureCase{"ConcBeforeABlank", file({"0 @N1@ NOTE abc", "1 CONC  def"}), "cut next to a blank"},
        StructureCase{"MissingRecord", file(replaced(Family, "1 CHIL @I1@", "1 CHIL @I9@")),
                      "names no record: I9"},
        StructureCase{"OneWayChild", file(replaced(Family, "1 FAMC @F1@", "1 OCCU none")), "not linked back"},
        StructureCase{"OneWayParent", file(replaced(Family, "1 HUSB @I2@", "1 NOTE none")),
                      "not linked back"},
        StructureCase{"TwoRecordsOneName", file(replaced(Family, "0 @S1@ SOUR", "0 @I1@ SOUR")),
                      "a second record"},
        StructureCase{"NoTrailer", crlf(Head), "HEAD to TRLR"},
        StructureCase{"NotUtf8Header", file({}).replace(file({}).find("UTF-8"), 5, "ANSEL"), "UTF-8"}),
    [](const testing::TestParamInfo<StructureCase>& info) { return std::string(info.param.name); });

TEST(RoundTripCheck, AcceptsTheSameTreeNamedOtherwise) {
    // Another program names the records its own way and writes "@" and notes as it likes.
    std::vector<std::string> back = Family;
    for (std::string& line : back) {
        for (const auto& [from, to] :
             {std::pair{"@I1@", "@I0007@"}, std::pair{"@I2@", "@I0003@"}, std::pair{"@F1@", "@F0001@"}}) {
            const std::size_t at = line.find(from);
            if (at != std::string::npos)
                line.replace(at, std::string(from).size(), to);
        }
    }
    back.insert(back.begin() + 10, {"1 CHAN", "2 DATE 1 JAN 2000"});
    EXPECT_TRUE(gedtest::roundTripProblems(gedtest::readGedcom(file(Family)), gedtest::readGedcom(file(back)))
                    .empty());
}

TEST(RoundTripCheck, FindsWhatWasLost) {
    const gedtest::Gedcom exported = gedtest::readGedcom(file(Family));
    for (const auto& [from, to] :
         {std::pair{"2 CAUS Fever", "2 CAUS"}, std::pair{"2 DATE 5 JAN 1893", "2 DATE 1893"},
          std::pair{"3 PAGE Book 1, Page 001, Line 1", "3 PAGE Book 1"},
          std::pair{"1 CHIL @I1@", "1 NOTE child"}, std::pair{"2 GIVN Tom", "2 GIVN Thomas"}}) {
        const std::vector<std::string> problems =
            gedtest::roundTripProblems(exported, gedtest::readGedcom(file(replaced(Family, from, to))));
        EXPECT_FALSE(problems.empty()) << from;
    }
}

} // namespace
