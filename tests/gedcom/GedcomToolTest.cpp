// mrv-tool gedcom run as a user runs it: the bytes it prints for records of a small register, worked out
// by hand from the register's lines; the order and the criteria it takes; its date; its usage errors.
#include <QByteArray>
#include <QDate>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs mrv-tool on a fixture register with en_US collation; epoch pins SOURCE_DATE_EPOCH unless empty.
ToolRun runTool(std::vector<std::string> args, const std::string& epoch = "0",
                const std::string& fixture = "tool_records.mrv") {
    args.insert(args.end(), {"--file", std::string(TEST_DATA_DIR "/") + fixture, "--locale", "en_US"});
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromStdString(a);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("SOURCE_DATE_EPOCH");
    if (!epoch.empty())
        env.insert("SOURCE_DATE_EPOCH", QString::fromStdString(epoch));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MRV_TOOL_PATH), arguments);
    ToolRun r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines)
        s += line + "\r\n";
    return s;
}

std::string head(const std::string& date) {
    return crlf({"0 HEAD", "1 SOUR mrv-viewer", "2 VERS " MRV_VERSION,
                 "2 NAME Tolvane County Death Records viewer", "1 DATE " + date, "1 SUBM @U1@", "1 GEDC",
                 "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8", "0 @U1@ SUBM",
                 "1 NAME Tolvane County Death Records viewer", "0 @S1@ SOUR",
                 "1 TITL Tolvane County Death Records - Brenholm", "1 AUTH Tolvane County",
                 "1 PUBL Tolvane County Death Records - Brenholm, transcribed register tool_records.mrv"});
}

// The child and its two parents: the family of one record.
std::string parents(const std::string& father, const std::string& mother) {
    return crlf(
        {"0 @I2@ INDI", "1 NAME " + father, "2 GIVN " + father.substr(0, father.find(' ')),
         "2 SURN " + father.substr(father.find('/') + 1, father.rfind('/') - father.find('/') - 1), "1 SEX M",
         "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME " + mother, "2 GIVN " + mother.substr(0, mother.find(' ')),
         "2 SURN " + mother.substr(mother.find('/') + 1, mother.rfind('/') - mother.find('/') - 1), "1 SEX F",
         "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I2@", "1 WIFE @I3@", "1 CHIL @I1@", "0 TRLR"});
}

struct GoldenCase {
    const char* name;
    std::vector<std::string> args;
    std::string expected;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }
class GedcomTool : public testing::TestWithParam<GoldenCase> {};

TEST_P(GedcomTool, PrintsTheFileByteForByte) {
    const GoldenCase& c = GetParam();
    const ToolRun r = runTool(c.args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.expected);
}

// tool_records.mrv, line 4: 1,003,2,Abel,Cain,w,M,5,"Adam Peña","Eve Abel",s,Eden,shepherd,Thanksgiving,"",
// 1900,Eden,murder,"",Eden,"","","","" (Thanksgiving 1900 is November 29th). Line 1: Jane Ann Doe, died
// Jan 5 1893 aged 30, buried Jan 7, recorded Jan 9.
INSTANTIATE_TEST_SUITE_P(Records, GedcomTool,
                         testing::Values(GoldenCase{"Abel",
                                                    {"gedcom", "--surname", "abel"},
                                                    head("1 JAN 1970") +
                                                        crlf({"0 @I1@ INDI",
                                                              "1 NAME Cain /Abel/",
                                                              "2 GIVN Cain",
                                                              "2 SURN Abel",
                                                              "1 SEX M",
                                                              "1 BIRT",
                                                              "2 DATE BET 1894 AND 1895",
                                                              "2 PLAC Eden",
                                                              "1 DEAT",
                                                              "2 DATE 29 NOV 1900",
                                                              "2 PLAC Eden",
                                                              "2 AGE 5y",
                                                              "2 CAUS Murder",
                                                              "2 NOTE Date of Death: Thanksgiving 1900",
                                                              "2 SOUR @S1@",
                                                              "3 PAGE Book 1, Page 003, Line 2",
                                                              "1 BURI",
                                                              "2 PLAC Eden",
                                                              "2 SOUR @S1@",
                                                              "3 PAGE Book 1, Page 003, Line 2",
                                                              "1 OCCU Shepherd",
                                                              "1 FACT W",
                                                              "2 TYPE Color",
                                                              "1 FACT S",
                                                              "2 TYPE Married/Single",
                                                              "1 FAMC @F1@"}) +
                                                        parents("Adam /Pe\xc3\xb1"
                                                                "a/",
                                                                "Eve /Abel/")},
                                         GoldenCase{"Doe",
                                                    {"gedcom", "--surname", "doe", "--match", "exact"},
                                                    head("1 JAN 1970") +
                                                        crlf({"0 @I1@ INDI",
                                                              "1 NAME Jane Ann /Doe/",
                                                              "2 GIVN Jane Ann",
                                                              "2 SURN Doe",
                                                              "1 SEX F",
                                                              "1 BIRT",
                                                              "2 DATE BET 1862 AND 1863",
                                                              "2 PLAC Back\\Town",
                                                              "1 DEAT",
                                                              "2 DATE 5 JAN 1893",
                                                              "2 PLAC near Oak Grove",
                                                              "2 AGE 30y",
                                                              "2 CAUS Fever",
                                                              "2 NOTE Duration of Illness: 2 days",
                                                              "2 SOUR @S1@",
                                                              "3 PAGE Book 1, Page 003, Line 1",
                                                              "3 DATA",
                                                              "4 DATE 9 JAN 1893",
                                                              "1 BURI",
                                                              "2 DATE 7 JAN 1893",
                                                              "2 PLAC Oak---Grove",
                                                              "2 SOUR @S1@",
                                                              "3 PAGE Book 1, Page 003, Line 1",
                                                              "3 DATA",
                                                              "4 DATE 9 JAN 1893",
                                                              "1 OCCU Cook",
                                                              "1 FACT W",
                                                              "2 TYPE Color",
                                                              "1 FACT M",
                                                              "2 TYPE Married/Single",
                                                              "1 NOTE Part one; part two",
                                                              "1 FAMC @F1@"}) +
                                                        parents("John /Doe/", "Mary /Roe/")}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.name);
                         });

// The citation pages of the records' persons, in the order they are written.
std::vector<std::string> pages(const std::string& gedcom) {
    std::vector<std::string> found;
    for (std::size_t at = gedcom.find("1 DEAT\r\n"); at != std::string::npos;
         at = gedcom.find("1 DEAT\r\n", at + 1)) {
        const std::size_t page = gedcom.find("3 PAGE ", at);
        found.push_back(
            page == std::string::npos ? "" : gedcom.substr(page + 7, gedcom.find("\r\n", page) - page - 7));
    }
    return found;
}

TEST(GedcomToolOrder, WritesTheRecordsInTheCurrentOrder) {
    EXPECT_EQ(pages(runTool({"gedcom"}).out),
              (std::vector<std::string>{"Book 1, Page 003, Line 1", "Book 2, Page 010, Line 4",
                                        "Book 1, Page 007", "Book 1, Page 003, Line 2"}));
    EXPECT_EQ(pages(runTool({"gedcom", "--order", "name"}).out),
              (std::vector<std::string>{"Book 1, Page 007", "Book 1, Page 003, Line 2",
                                        "Book 1, Page 003, Line 1", "Book 2, Page 010, Line 4"}));
    EXPECT_EQ(pages(runTool({"gedcom", "--order", "name", "--from", "1900"}).out),
              (std::vector<std::string>{"Book 1, Page 003, Line 2", "Book 2, Page 010, Line 4"}));
    // An empty register, or criteria that find nothing: a file with no one in it.
    EXPECT_EQ(runTool({"gedcom", "--surname", "nobody"}).out, head("1 JAN 1970") + crlf({"0 TRLR"}));
}

TEST(GedcomToolDate, IsTodayUnlessPinned) {
    EXPECT_NE(runTool({"gedcom"}, "1700000000").out.find("\r\n1 DATE 14 NOV 2023\r\n"), std::string::npos);
    EXPECT_EQ(runTool({"gedcom"}, "1700000000").out, runTool({"gedcom"}, "1700000000").out);
    const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QDate today = QDate::currentDate();
    const std::string dated = runTool({"gedcom"}, "").out;
    const std::string line = "\r\n1 DATE " + std::to_string(today.day()) + " " + months[today.month() - 1] +
                             " " + std::to_string(today.year()) + "\r\n";
    EXPECT_NE(dated.find(line), std::string::npos) << dated.substr(0, 200);
}

// Never silently today: SOURCE_DATE_EPOCH set to anything but a whole number of seconds up to the end of
// 9999 is a mistake in the call, said before the register is read.
TEST(GedcomToolDate, AnEpochThatIsNoDateIsAUsageError) {
    for (const std::string bad : {"abc", "-1", "1.5", "253402300800", " 0", "99999999999999999999"}) {
        const ToolRun r = runTool({"gedcom"}, bad, "no_such_register.mrv");
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
        EXPECT_NE(r.err.find("SOURCE_DATE_EPOCH must be a whole number of seconds"), std::string::npos)
            << bad;
    }
    EXPECT_NE(runTool({"gedcom"}, "253402300799").out.find("\r\n1 DATE 31 DEC 9999\r\n"), std::string::npos);
}

TEST(GedcomToolUsage, RejectsWhatSearchRejects) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"gedcom", "--surname", ""},
                                                 {"gedcom", "--match", "sounds"},
                                                 {"gedcom", "--from", "1900", "--to", "1890"},
                                                 {"gedcom", "--position", "1"}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.exitCode, 2) << args[1];
        EXPECT_EQ(r.out, "") << args[1];
    }
    const ToolRun missing = runTool({"gedcom"}, "0", "no_such_register.mrv");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
}

} // namespace
