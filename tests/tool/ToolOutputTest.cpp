// mrv-tool run as a user runs it: each subcommand on a small register, its output compared byte for
// byte with an expected output worked out from the register's lines.
#include "CaseName.h"

#include "ToolRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Joins the directory and the slash at compile time by literal concatenation, so TEST_DATA_DIR has
// to be defined as a quoted string. The path is not checked for existence: the failure tests pass
// "tool_missing.mrv" on purpose to get a path that cannot be opened.
std::string dataFile(const char* name) { return std::string(TEST_DATA_DIR "/") + name; }

// A file that cannot be opened yields a marker text instead of an empty array. An empty array
// would equal the output of a tool that printed nothing, so a misspelt golden name could pass
// unnoticed; the marker makes the comparison fail and shows the reason in the failure message.
QByteArray golden(const char* name) {
    // The name is widened as Latin-1, so golden files need plain ASCII names to be found on every
    // platform.
    QFile f(QStringLiteral(TEST_GOLDEN_DIR "/") + QString::fromLatin1(name));
    // Opened without QIODevice::Text so that "\r\n" is not turned into "\n". The CSV exports end
    // their lines with CR LF, and the byte-for-byte comparison has to see both characters.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing golden file>");
}

// An aggregate filled by position in the tables below, so reordering or inserting fields silently
// shifts the meaning of entries that still compile. Fields that are pointers do not own their
// text; literals and the fixture constants outlive the test run, a temporary string's c_str()
// would not.
struct ToolCase {
    // Becomes the last part of the test's name through the name generator of the suite. GoogleTest
    // accepts only letters, digits and underscores there and wants each name once within an
    // instantiation; the same name may appear again under another prefix.
    const char* name;
    // A bare file name; the test body puts the data directory in front of it.
    const char* fixture;
    // One element is one argument, so "Doe, John" or " MARY \t ann " needs no quoting, and an
    // empty string stands for an option value that is given but empty. Text outside ASCII is
    // written as UTF-8 bytes.
    std::vector<std::string> args; // subcommand and its options; --file and --locale are added
    // Only a null pointer selects the inline text. An empty string would be looked up as a file
    // name and give the marker for a missing golden file.
    const char* goldenFile;        // expected stdout, or nullptr for the inline text
    // Ignored when goldenFile is set. It is read as a zero-terminated string, so an expected
    // output that contains a zero byte has to live in a golden file.
    const char* inlineOutput = "";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToolCase. Without it a parameter is printed as raw bytes, pointers included, which is unreadable
// and differs between builds and runs.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

// Carries no state of its own: all that a test needs comes from its parameter, so the cases can
// run in any order or alone. The instantiations below share this one fixture and differ only in
// their prefix and table.
class ToolOutput : public testing::TestWithParam<ToolCase> {};

// Runs once for each case of each ToolOutput instantiation. The checks are EXPECT and not ASSERT,
// so a failing case reports exit code, error text and output together, and the error text usually
// explains the other two.
TEST_P(ToolOutput, PrintsExactlyTheExpectedBytes) {
    const ToolCase& c = GetParam();
    // The parameter is const and belongs to GoogleTest, so the common options are added to a copy.
    std::vector<std::string> args = c.args;
    // Appended at the end so that the subcommand stays first: {"go", "--book", "1", "--page", "3"}
    // becomes go --book 1 --page 3 --file <path> --locale en_US. Naming the locale keeps the
    // expected texts independent of the settings of the machine that runs the tests.
    args.insert(args.end(), {"--file", dataFile(c.fixture), "--locale", "en_US"});
    const ToolRun r = runTool(args);
    // Zero is expected even where the output begins with "error" or "info". A date that is not
    // valid or a page out of range is an answer of the subcommand, printed on stdout; the non-zero
    // codes are for the cases of ToolFailure.
    EXPECT_EQ(r.exitCode, 0);
    // A warning on stderr fails the case even when stdout is right, which catches messages from
    // libraries as well as from the tool.
    EXPECT_EQ(r.err, QByteArray());
    // Both branches give a QByteArray, and the golden file is read only when the case names one.
    const QByteArray expected = c.goldenFile ? golden(c.goldenFile) : QByteArray(c.inlineOutput);
    // Compared as std::string because GoogleTest prints that type as text and shows a line
    // difference for longer values. The comparison includes the length, so a missing final newline
    // or a lone "\n" in place of "\r\n" fails.
    EXPECT_EQ(r.out.toStdString(), expected.toStdString());
}

// The fixture names are constants because each is used by many cases. The first argument of
// INSTANTIATE_TEST_SUITE_P may carry the same word as a constant, since the macro only pastes it
// into longer identifiers and turns it into a string.
const char* const Records = "tool_records.mrv";
// A register that opens normally but holds no records: "records" prints nothing and the caption
// has no years, both with exit code 0. This differs from a register that cannot be opened, which
// gives exit code 1.
const char* const Empty = "tool_empty.mrv";
// Two records, neither with a year, as the three presses of NoYearFindDate show by answering 0, 1
// and 0 again.
const char* const NoYear = "tool_no_year.mrv";
// Fields a spreadsheet would compute (=, +, @, TAB, "-5", "-x", "-Brenholm") beside ones it would not
// ("-", "--", "---", "- John"), in file order.
const char* const Formulas = "tool_formulas.mrv";

// tool_records.mrv in file order: 0 Doe (book 1 page 003, died Jan 5 1893), 1 Ebert (book 2 page 010,
// Feb 1900 without a day), 2 a line of two columns (book 1 page 007, no death key), 3 Abel (book 1
// page 003, Thanksgiving 1900 = Nov 29). In name order: 2, 3, 0, 1.
INSTANTIATE_TEST_SUITE_P(
    Records, ToolOutput,
    testing::Values(
        ToolCase{"RecordsEscapedAndDecoded", Records, {"records"}, "records_file_order.txt"},
        ToolCase{"RecordsInNameOrder", Records, {"records", "--order", "name"}, "records_name_order.txt"},
        ToolCase{"Lists", Records, {"lists"}, "lists.txt"},
        ToolCase{"Caption",
                 Records,
                 {"caption"},
                 nullptr,
                 "Tolvane County Death Records - Brenholm (1893 - 1900)\n"},
        ToolCase{"Letters", Records, {"letters"}, "letters.txt"},
        ToolCase{"LettersIgnoreTheOrder", Records, {"letters", "--order", "death"}, "letters.txt"},
        ToolCase{"CopyWithCrLf", Records, {"copy", "--position", "0"}, "copy_doe.txt"},
        ToolCase{"CopyUnescapedInNameOrder",
                 Records,
                 {"copy", "--order", "name", "--position", "3"},
                 "copy_ebert.txt"}),
    caseName<ToolCase>);

// The output has 22 quoted columns and CR LF at each line end. ProtectFormulasBeforeCriteria fixes
// the order of two steps: the criterion "=1" is matched against the stored cause "=1+2", and the
// apostrophe is added only when the field is written, as "'=1+2". If protection came first, a
// search would have to know about the apostrophe. In the same row "-x" becomes "'-x", while "-
// John" and "--" stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Export, ToolOutput,
    testing::Values(
        ToolCase{"FieldsAsTheyAre", Formulas, {"export"}, "export_formulas.csv"},
        ToolCase{
            "ProtectFormulas", Formulas, {"export", "--protect-formulas"}, "export_formulas_protected.csv"},
        ToolCase{"ProtectFormulasBeforeCriteria",
                 Formulas,
                 {"export", "--protect-formulas", "--cause", "=1"},
                 nullptr,
                 "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given Names\",\"Color\",\"Sex\",\"Age\","
                 "\"Father\",\"Mother\",\"Married/Single\",\"Place of Birth\",\"Occupation\","
                 "\"Death Key\",\"Date of Death\",\"Place of Death\",\"Cause of Death\","
                 "\"Duration of Illness\",\"Place of Interment\",\"Date of Interment\","
                 "\"Date of Record\",\"Notes\"\r\n"
                 "\"1\",\"001\",\"2\",\"Smith\",\"- John\",\"W\",\"M\",\"5\",\"Smith, Tom\","
                 "\"Smith, Ann\",\"S\",\"Ohio\",\"--\",\"19020203\",\"Feb 3 1902\",\"Dover\","
                 "\"'=1+2\",\"2 days\",\"Oak Cemetery\",\"Feb 5 1902\",\"Feb 6 1902\",\"'-x\"\r\n"}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FindDate, ToolOutput,
    testing::Values(
        ToolCase{"YearWalkEndsOnTheLastRecordThenRestarts",
                 Records,
                 {"find-date", "--month", "Any", "--day", "Any", "--year", "1900", "--presses", "3"},
                 nullptr,
                 "hit\t1\tFind next\nhit\t3\tFind\nhit\t1\tFind next\n"},
        // Every position of "********" is a wildcard, so the record without a key matches too.
        ToolCase{
            "AllAnyMatchesEveryRecord",
            Records,
            {"find-date", "--month", "Any", "--day", "Any", "--year", "Any", "--presses", "5"},
            nullptr,
            "hit\t0\tFind next\nhit\t1\tFind next\nhit\t2\tFind next\nhit\t3\tFind\nhit\t0\tFind next\n"},
        ToolCase{"FullDate",
                 Records,
                 {"find-date", "--month", "January", "--day", "5", "--year", "1893"},
                 nullptr,
                 "hit\t0\tFind next\n"},
        ToolCase{"ThanksgivingKey",
                 Records,
                 {"find-date", "--month", "November", "--day", "29", "--year", "Any", "--presses", "2"},
                 nullptr,
                 "hit\t3\tFind\nhit\t3\tFind\n"},
        ToolCase{"DayZeroFindsAKeyWithoutDay",
                 Records,
                 {"find-date", "--month", "Any", "--day", "0", "--year", "Any"},
                 nullptr,
                 "hit\t1\tFind next\n"},
        ToolCase{"Miss",
                 Records,
                 {"find-date", "--month", "March", "--day", "Any", "--year", "Any"},
                 nullptr,
                 "info\tDate not found\n"},
        ToolCase{"InvalidDate",
                 Records,
                 {"find-date", "--month", "February", "--day", "30", "--year", "1900"},
                 nullptr,
                 "error\tDate \"February 30, 1900\" is not valid.  Please check it.\n"},
        ToolCase{"MonthNamesMatchExactly",
                 Records,
                 {"find-date", "--month", "any", "--day", "Any", "--year", "Any"},
                 nullptr,
                 "error\tDate \"any Any, Any\" is not valid.  Please check it.\n"},
        ToolCase{"MessageEscapesBoxTexts",
                 Records,
                 {"find-date", "--month", "Feb\tx", "--day", "1", "--year", "1900"},
                 nullptr,
                 "error\tDate \"Feb\\tx 1, 1900\" is not valid.  Please check it.\n"},
        ToolCase{"ValueMayBeginWithMinus",
                 Records,
                 {"find-date", "--month", "Any", "--day", "Any", "--year", "-5"},
                 nullptr,
                 "error\tDate \"Any Any, -5\" is not valid.  Please check it.\n"}),
    caseName<ToolCase>);

// Hits are positions in the chosen order: book 1 page 3 holds records 0 and 3, and the first of
// them stands at 0 in file order but at 1 in name order 2, 3, 0, 1. The range check covers the
// whole register, whose highest page is 10, so page 3 of book 2 is in range but absent while page
// 11 is out of range; 1007 still finds page 007. "find" compares the whole text with case and
// accents. The literal with the n-tilde is split because a hex escape would take the following "a"
// as another digit.
INSTANTIATE_TEST_SUITE_P(
    GoAndFind, ToolOutput,
    testing::Values(
        ToolCase{"GoPage3", Records, {"go", "--book", "1", "--page", "3"}, nullptr, "hit\t0\n"},
        ToolCase{"GoPage3InNameOrder",
                 Records,
                 {"go", "--order", "name", "--book", "1", "--page", "3"},
                 nullptr,
                 "hit\t1\n"},
        ToolCase{"GoPage3AbsentFromBook2",
                 Records,
                 {"go", "--book", "2", "--page", "3"},
                 nullptr,
                 "error\tBook 2 does not contain Page 3\n"},
        ToolCase{"GoLastPage", Records, {"go", "--book", "2", "--page", "10"}, nullptr, "hit\t1\n"},
        ToolCase{"GoLastThreeDigits", Records, {"go", "--book", "1", "--page", "1007"}, nullptr, "hit\t2\n"},
        ToolCase{"GoAboveLastPage",
                 Records,
                 {"go", "--book", "1", "--page", "11"},
                 nullptr,
                 "error\tNumber out of page range\n"},
        ToolCase{"GoNegative",
                 Records,
                 {"go", "--book", "1", "--page", "-5"},
                 nullptr,
                 "error\tNumber out of page range\n"},
        ToolCase{
            "FindFather", Records, {"find", "--box", "father", "--text", "Doe, John"}, nullptr, "hit\t0\n"},
        ToolCase{"FindFatherCaseCounts",
                 Records,
                 {"find", "--box", "father", "--text", "doe, john"},
                 nullptr,
                 "none\n"},
        ToolCase{"FindUtf8TextMatchesWindows1252",
                 Records,
                 {"find", "--box", "father", "--text",
                  "Pe\xc3\xb1"
                  "a, Adam"},
                 nullptr,
                 "hit\t3\n"},
        ToolCase{"FindWithoutTheAccent",
                 Records,
                 {"find", "--box", "father", "--text", "Pena, Adam"},
                 nullptr,
                 "none\n"},
        ToolCase{"FindEmptyMother", Records, {"find", "--box", "mother", "--text", ""}, nullptr, "hit\t1\n"},
        ToolCase{"FindPlaceAsListed",
                 Records,
                 {"find", "--box", "place", "--text", "Oak Grove, near"},
                 nullptr,
                 "hit\t0\n"},
        ToolCase{"FindPlaceAsStored",
                 Records,
                 {"find", "--box", "place", "--text", "near Oak Grove"},
                 nullptr,
                 "none\n"},
        ToolCase{"FindIntermentTrimmed",
                 Records,
                 {"find", "--box", "interment", "--text", "Hill"},
                 nullptr,
                 "hit\t1\n"},
        ToolCase{"FindIntermentWithoutDashes",
                 Records,
                 {"find", "--box", "interment", "--text", "OakGrove"},
                 nullptr,
                 "hit\t0\n"}),
    caseName<ToolCase>);

// An absent result is still a successful run, so these cases expect exit code 0. With no records
// no page is in range, and an empty search text finds nothing, though the same kind of text hits a
// record with an empty mother in tool_records.mrv. In the register without years 1900 is answered
// as a date that is not valid, not as "Date not found"; only "Any" gets through there. Its caption
// is the same as that of an empty register.
INSTANTIATE_TEST_SUITE_P(
    EmptyRegisters, ToolOutput,
    testing::Values(
        ToolCase{"EmptyRecords", Empty, {"records"}, nullptr, ""},
        ToolCase{"EmptyLists", Empty, {"lists"}, "lists_empty.txt"},
        ToolCase{"EmptyCaption", Empty, {"caption"}, nullptr, "Tolvane County Death Records - Brenholm\n"},
        ToolCase{"EmptyLetters", Empty, {"letters"}, "letters_none.txt"},
        ToolCase{"EmptyFindDate",
                 Empty,
                 {"find-date", "--month", "Any", "--day", "Any", "--year", "Any"},
                 nullptr,
                 "info\tDate not found\n"},
        ToolCase{"EmptyGo",
                 Empty,
                 {"go", "--book", "1", "--page", "1"},
                 nullptr,
                 "error\tNumber out of page range\n"},
        ToolCase{"EmptyFind", Empty, {"find", "--box", "father", "--text", ""}, nullptr, "none\n"},
        ToolCase{"NoYearCaption", NoYear, {"caption"}, nullptr, "Tolvane County Death Records - Brenholm\n"},
        ToolCase{"NoYearLists", NoYear, {"lists"}, "lists_no_year.txt"},
        // Records without a year are shown and searched like any others (only the caption differs).
        ToolCase{"NoYearLetters", NoYear, {"letters"}, "letters_no_year.txt"},
        ToolCase{"NoYearFindDate",
                 NoYear,
                 {"find-date", "--month", "Any", "--day", "Any", "--year", "Any", "--presses", "3"},
                 nullptr,
                 "hit\t0\tFind next\nhit\t1\tFind\nhit\t0\tFind next\n"},
        ToolCase{"NoYearFindDateRejectsARealYear",
                 NoYear,
                 {"find-date", "--month", "Any", "--day", "Any", "--year", "1900"},
                 nullptr,
                 "error\tDate \"Any Any, 1900\" is not valid.  Please check it.\n"},
        ToolCase{"NoYearGo", NoYear, {"go", "--book", "1", "--page", "1"}, nullptr, "hit\t0\n"},
        ToolCase{
            "NoYearFind", NoYear, {"find", "--box", "father", "--text", "Ames, Tom"}, nullptr, "hit\t0\n"}),
    caseName<ToolCase>);

// Equal keys end where the quicksort's compare and swap events put them (worked out event by event).
// Name keys: lines 1, 2, 4 and 5 are all "Smith Ann" (case ignored, "[" dropped), line 3 "Adams Bob".
//   C(2,4)<0; C(2,0)<0, C(0,4)=0; left scan: C(1,0)=0 S(1,1); C(2,0)<0; C(3,0)=0 S(3,2); C(4,0)=0 S(4,3);
//   C(4,0)<0 so i=5; S(0,4). Lines: 3 2 4 5 1.
// Father keys from there: 3 "smith, tom"=T, 2 "Brown, Ed"=B, 4 B, 5 T, 1 T.
//   C(2,4)<0; C(2,0)<0, C(0,4)=0; left scan: C(1,0)<0; C(2,0)<0; C(3,0)=0 S(3,1); C(4,0)=0 S(4,2);
//   C(4,0)<0 so i=5; S(0,4), S(1,3); then the two smaller: C(0,1)=0. Lines: 4 2 1 5 3.
INSTANTIATE_TEST_SUITE_P(EqualKeys, ToolOutput,
                         testing::Values(ToolCase{"Name",
                                                  "tool_equal_keys.mrv",
                                                  {"records", "--order", "name"},
                                                  "equal_keys_name.txt"},
                                         ToolCase{"NameThenFather",
                                                  "tool_equal_keys.mrv",
                                                  {"records", "--order", "name,father"},
                                                  "equal_keys_name_father.txt"}),
                         caseName<ToolCase>);

// tool_search.mrv in file order: 0 Smith Mary Ann 1890, 1 Smyth Annie 1895, 2 Schmidt Hannah 1900,
// 3 Smithers Joann 1905, 4 Pe\xf1a Jos\xe9 1910, 5 M\xfcller Otto 1899, 6 Snyder Ann Louise 1893, 7 Smith
// Baby without a date (year 0). In name order: 5 4 2 7 0 3 1 6 (a blank sorts before the letters, so "Smith
// Baby" < "Smith Mary Ann" < "Smithers Joann"). Soundex: Smith, Smyth and Schmidt (c codes as the S before
// it, h does not separate, t as the d) all S530; Smithers and Snyder S536.
const char* const Search = "tool_search.mrv";

// Several criteria narrow the result together: surname "smith" from 1906 finds nothing because
// Smithers of 1905 just misses the bound and Smith Baby has no year. The pattern "sm?th*" fits
// Smith, Smyth and Smithers but not Schmidt, whose second letter is c. "brenholm fever" stands in
// two neighbouring columns, place and cause, and must not match across them. Without a match
// "search" prints nothing, while "export" still prints its header. Literals are split after a hex
// escape only where the next letter is itself a hex digit, as in "\x91" "A".
INSTANTIATE_TEST_SUITE_P(
    Search, ToolOutput,
    testing::Values(
        ToolCase{"SoundsLikeInNameOrder",
                 Search,
                 {"search", "--order", "name", "--surname", "smyth", "--match", "sounds"},
                 "search_sounds_name_order.txt"},
        ToolCase{"BeginsIsTheDefault", Search, {"search", "--surname", "SMITH"}, "search_begins.txt"},
        ToolCase{"Exact", Search, {"search", "--surname", "smith", "--match", "exact"}, "search_exact.txt"},
        ToolCase{"PatternStarAndQuestion",
                 Search,
                 {"search", "--surname", "sm?th*", "--match", "pattern"},
                 "search_pattern.txt"},
        ToolCase{"PatternQuestionMatchesAnAccentedLetter",
                 Search,
                 {"search", "--surname", "m?ller", "--match", "pattern"},
                 "search_muller.txt"},
        // Not "Hannah" nor "Joann": a given name must begin with the text.
        ToolCase{"GivenNameWordStarts", Search, {"search", "--given", "ann"}, "search_given.txt"},
        ToolCase{
            "GivenNameBlanksCollapsed",
            Search,
            {"search", "--given", " MARY \t ann "},
            nullptr,
            "0\t1\t001\t1\tSmith\tMary Ann\tW\tF\t30\tSmith, John\tCole, Ann\tM\tOhio\tCook\t18900105\tJan 5 "
            "1890\tBrenholm\tFever\t2 days\tHill Cemetery\tJan 7 1890\tJan 9 1890\t\n"},
        ToolCase{
            "YearBoundsInclusive", Search, {"search", "--from", "1895", "--to", "1905"}, "search_years.txt"},
        ToolCase{
            "ToYearAloneSkipsRecordsWithoutYear", Search, {"search", "--to", "1893"}, "search_to_year.txt"},
        ToolCase{"AccentFoldedAway", Search, {"search", "--surname", "pena"}, "search_pena.txt"},
        ToolCase{"Utf8TextWithAccent",
                 Search,
                 {"search", "--surname",
                  "PE\xc3\x91"
                  "A",
                  "--match", "exact"},
                 "search_pena.txt"},
        // A combining tilde has no Windows-1252 byte; folding drops it, so the text is never mapped.
        ToolCase{"CombiningMarkNotMappedToTheCodePage",
                 Search,
                 {"search", "--surname",
                  "Pen\xcc\x83"
                  "a",
                  "--match", "exact"},
                 "search_pena.txt"},
        ToolCase{"UpperCaseFindsUmlaut",
                 Search,
                 {"search", "--surname", "MULLER", "--match", "exact"},
                 "search_muller.txt"},
        ToolCase{"AnywhereWithAccent", Search, {"search", "--anywhere", "san jose"}, "search_pena.txt"},
        ToolCase{
            "AnywhereInJoinedNotes", Search, {"search", "--anywhere", "son; SEE p"}, "search_muller.txt"},
        ToolCase{
            "AnywhereNeverAcrossTwoFields", Search, {"search", "--anywhere", "brenholm fever"}, nullptr, ""},
        // "Hill Cemetery" (interment) is no parent.
        ToolCase{"ParentFatherOrMother", Search, {"search", "--parent", "hill"}, "search_parent_hill.txt"},
        ToolCase{"ParentUtf8", Search, {"search", "--parent", "m\xc3\xbcller, h"}, "search_muller.txt"},
        ToolCase{"PlaceOfDeath", Search, {"search", "--place", "dover"}, "search_place.txt"},
        ToolCase{"Interment", Search, {"search", "--interment", "zion"}, "search_interment.txt"},
        ToolCase{"AllCriteriaMustHold",
                 Search,
                 {"search", "--cause", "typhoid", "--from", "1900", "--interment", "cemetery"},
                 "search_pena.txt"},
        ToolCase{
            "NoMatchPrintsNothing", Search, {"search", "--surname", "smith", "--from", "1906"}, nullptr, ""},
        ToolCase{"EmptyRegister", Empty, {"search", "--surname", "smith"}, nullptr, ""},
        ToolCase{"ExportWithCriteria",
                 Search,
                 {"export", "--order", "name", "--cause", "typhoid"},
                 "export_typhoid_name_order.csv"},
        ToolCase{
            "ExportWithoutMatch",
            Search,
            {"export", "--surname", "x"},
            nullptr,
            "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given "
            "Names\",\"Color\",\"Sex\",\"Age\",\"Father\",\"Mother\","
            "\"Married/Single\",\"Place of Birth\",\"Occupation\",\"Death Key\",\"Date of Death\",\"Place of "
            "Death\",\"Cause of Death\",\"Duration of Illness\",\"Place of Interment\",\"Date of "
            "Interment\",\"Date of Record\",\"Notes\"\r\n"}),
    caseName<ToolCase>);

// tool_spellings.mrv in file order: 0 Kowalczyk "Wm. Henry" (father John Smith, mother "Unknown (not
// given)", died "Jan 5 19--"), 1 Kovalchik William (father Johnny Smith, "--- --- 18??"), 2 Schwarz Bill
// (father Patrick O'Brien, 1893), 3 Shvarts "Wilhelmina  Rose" (father "John  Smith", "Apr --- 189-"),
// 4 "Smith " "Jno.  Henry" ("Jan 19 ----", no year), 5 Smithers "Jack Harold" (1899), 6 Williams
// Williamson (father "*Unknown (not given)", 1950), 7 Brown "Wm." ("--- --- ----", no year).
// Daitch-Mokotoff: Kowalczyk 578450, Kovalchik 578450 or 578550; Schwarz 474000 or 479400, Shvarts
// 479400. American Soundex tells Kowalczyk (K422) from Kovalchik (K142).
const char* const Spellings = "tool_spellings.mrv";

INSTANTIATE_TEST_SUITE_P(
    Spellings, ToolOutput,
    testing::Values(
        // A parent written "Unknown (...)" is kept as written, star removed.
        ToolCase{"RecordsWithUnknownParentsAsWritten", Spellings, {"records"}, "records_spellings.txt"},
        ToolCase{"SurnameTrimmed",
                 Spellings,
                 {"search", "--surname", "smith \t"},
                 "spellings_surname_trimmed.txt"},
        ToolCase{"CenturyOfUnknownDigits",
                 Spellings,
                 {"search", "--from", "1900", "--to", "1999"},
                 "spellings_twentieth_century.txt"},
        ToolCase{"SpansInsideTheRange",
                 Spellings,
                 {"search", "--from", "1800", "--to", "1899"},
                 "spellings_nineteenth_century.txt"},
        ToolCase{"UnknownDigitsAreNoSmallYear", Spellings, {"search", "--to", "100"}, nullptr, ""},
        ToolCase{"DecadeNotInsideItsEnd",
                 Spellings,
                 {"search", "--from", "1895", "--to", "1900"},
                 nullptr,
                 "5\t2\t002\t1\tSmithers\tJack Harold\tW\tM\t1\t\tJones, Mary\tS\tDover\t\t18990501\tMay 1 "
                 "1899\tDover\tFever\t\t\t\t\t\n"},
        ToolCase{"ParentFirstNameFirst",
                 Spellings,
                 {"search", "--parent", "john smith"},
                 "spellings_parent_john_smith.txt"},
        ToolCase{"ParentWordsAnyOrder",
                 Spellings,
                 {"search", "--parent", " SMITH John "},
                 "spellings_parent_john_smith.txt"},
        ToolCase{"ParentUnknownWords",
                 Spellings,
                 {"search", "--parent", "unknown given"},
                 "spellings_parent_unknown.txt"},
        ToolCase{"GivenVariants",
                 Spellings,
                 {"search", "--given", "william", "--variants"},
                 "spellings_william_variants.txt"},
        ToolCase{
            "GivenWithoutVariants", Spellings, {"search", "--given", "william"}, "spellings_william.txt"},
        ToolCase{"GivenVariantThenTypedBeginning",
                 Spellings,
                 {"search", "--variants", "--given", "John H"},
                 "spellings_john_h_variants.txt"},
        ToolCase{"DaitchMokotoffSlavic",
                 Spellings,
                 {"search", "--surname", "kowalczyk", "--match", "dm"},
                 "spellings_kowalczyk_dm.txt"},
        ToolCase{"AmericanSoundexSplitsThem",
                 Spellings,
                 {"search", "--surname", "kowalczyk", "--match", "sounds"},
                 nullptr,
                 "0\t1\t001\t1\tKowalczyk\tWm. Henry\tW\tM\t40\tSmith, John\tUnknown (not "
                 "given)\tM\tPoland\tMiner\t"
                 "19000105\tJan 5 19--\tBrenholm\tFever\t\tZion\t\t\t\n"},
        ToolCase{"DaitchMokotoffGerman",
                 Spellings,
                 {"search", "--surname", "Shvarts", "--match", "dm"},
                 "spellings_schwarz_dm.txt"},
        // Citations leave out date parts of dashes and question marks, make runs of blanks in the name one
        // space and end with one full stop.
        ToolCase{
            "CiteDashesLeftOut",
            Spellings,
            {"cite", "--position", "4"},
            nullptr,
            "Tolvane County Death Records - Brenholm, Book 2, Page 001, Line 2: Smith, Jno. Henry, died Jan "
            "19.\n"},
        ToolCase{
            "CiteUnknownYearKept",
            Spellings,
            {"cite", "--position", "1"},
            nullptr,
            "Tolvane County Death Records - Brenholm, Book 1, Page 001, Line 2: Kovalchik, William, died "
            "18??.\n"},
        ToolCase{
            "CiteDashesInside",
            Spellings,
            {"cite", "--position", "3"},
            nullptr,
            "Tolvane County Death Records - Brenholm, Book 2, Page 001, Line 1: Shvarts, Wilhelmina Rose, "
            "died Apr 189-.\n"},
        ToolCase{"CiteNoDateLeftAndOneFullStop",
                 Spellings,
                 {"cite", "--position", "7"},
                 nullptr,
                 "Tolvane County Death Records - Brenholm, Book 2, Page 003, Line 1: Brown, Wm.\n"},
        ToolCase{"CiteInNameOrder",
                 Spellings,
                 {"cite", "--order", "name", "--position", "0"},
                 nullptr,
                 "Tolvane County Death Records - Brenholm, Book 2, Page 003, Line 1: Brown, Wm.\n"}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// related.mrv (its records are listed in tests/search/RelatedTest.cpp): record 0, Smith Anna, 4, died
// Jan 10 1893, has a brother (1), two half-siblings by the father (2, 14), one by the mother (3), two
// deaths of the household within 60 days (4, 19) and a double entry (8). In death order record 0 stands
// at 3, and 1, 2, 14, 3, 19, 4, 8 at 5, 11, 13, 14, 8, 9, 4 (no two of these share a death key).
const char* const Related = "related.mrv";

INSTANTIATE_TEST_SUITE_P(
    Related, ToolOutput,
    testing::Values(
        ToolCase{"GroupsInFileOrder", Related, {"related", "--position", "0"}, "related_file_order.txt"},
        ToolCase{"GroupsInDeathOrder",
                 Related,
                 {"related", "--order", "death", "--position", "3"},
                 "related_death_order.txt"},
        // "See page 3" relates no parents; the other Peña entry of 1900 is a double entry.
        ToolCase{"SeePageParentsAndADoubleEntry",
                 Related,
                 {"related", "--position", "9"},
                 nullptr,
                 "born\t1847-1848\nduplicate\t10\t2\t020\t1\tPENA\tJose\tW\tM\t52\tSee page 3\tSee page "
                 "3\tM\tSpain\tBaker\t19001022\tOct 22 1900\tBrenholm\tTyphoid\t\t\t\t\t\n"},
        ToolCase{"NoAgeNoEstimate", Related, {"related", "--position", "12"}, nullptr, "born\t-\n"},
        // related_generations.mrv (listed in tests/search/RelatedTest.cpp): Rosa Vogel, 51, of 1908; the
        // other Rosa Vogels of that year are 1 day, about 2 and stillborn, more than 2 years from her age;
        // only the one without an age may be her.
        ToolCase{"DoubleEntriesAtAgesFarApartAreTwoPeople",
                 "related_generations.mrv",
                 {"related", "--position", "5"},
                 nullptr,
                 "born\t1856-1857\nduplicate\t7\t2\t041\t4\tVogel\tRosa\tW\tF\t\t\t\tS\t\t\t19081201\tDec 1 "
                 "1908\tHope\t\t\t\t\t\t\n"},
        ToolCase{"StillbornOneYear", Related, {"related", "--position", "15"}, nullptr, "born\t1895\n"},
        // 10 days before Jan 4: born in the year before or in this one.
        ToolCase{
            "InfantAcrossNewYear", Related, {"related", "--position", "16"}, nullptr, "born\t1893-1894\n"}),
    caseName<ToolCase>);

// tool_stats.mrv, 28 records made to count: 1893 (4), 1900 (11, one without month or day), 1901 (10), a
// year 0, 999 and "18??" (key year 18); every age band; causes and places written several ways.
const char* const Stats = "tool_stats.mrv";
// tool_readings.mrv, 19 records of 1903 (ordinal: date of death, place, cause as written):
//  0 --- 5, Sorrel Hill Twp., "Lung  fever" (two blanks)      10 Jul 2, Hope?, FITS
//  1 Jan 5, Sorrel Hill Twp., Tolvane Co., LUNG FEVER        11 Jul 3, hope, Dropsy
//  2 May 10, sorrel hill township, Pneumonia                  12 Jul 4, DOVER, Dropsy
//  3 --- 15, Sorrel Hill Twp., Tolvane Co., Lung fever        13 Aug 1, Oak Grove, (empty)
//  4 May 1, Sorrel Hill Twp., Tolvane Co., Lung fever         14 Aug 2, Elm Ridge, ---
//  5 Thanksgiving, Brenholm, Croup                            15 Aug 3, OAK GROVE, "Heat  stroke"
//  6 Jun 2, BRENHOLM, CROUP                                    16 Aug 4, OAK GROVE, Sunstroke
//  7 Jun 3, BRENHOLM, CROUP                                    17 Aug 5, Elm Ridge, Unknown
//  8 Jun 4, Brenholm, Tolvane Co., Croup                       18 Aug 6, elm ridge, Old age
//  9 Jul 1, Dover, Fits
const char* const Readings = "tool_readings.mrv";

INSTANTIATE_TEST_SUITE_P(
    Stats, ToolOutput,
    testing::Values(
        ToolCase{"ByYearZeroLast", Stats, {"stats", "--by", "year"}, "stats_year.txt"},
        ToolCase{"ByMonthInCalendarOrder", Stats, {"stats", "--by", "month"}, "stats_month.txt"},
        // Counts 1 1 3 4 6 9: the median is 3.5, so 9 is flagged and 6 is not.
        ToolCase{
            "ByYearMonthFlagsUnusualMonths", Stats, {"stats", "--by", "year-month"}, "stats_year_month.txt"},
        ToolCase{"ByAgeEveryBand", Stats, {"stats", "--by", "age"}, "stats_age.txt"},
        ToolCase{"ByCauseFoldedAndFirstMet", Stats, {"stats", "--by", "cause"}, "stats_cause.txt"},
        ToolCase{"ByCauseGroupOtherAndNotGivenLast",
                 Stats,
                 {"stats", "--by", "cause-group"},
                 "stats_cause_group.txt"},
        ToolCase{"ByPlaceVariantsMerged", Stats, {"stats", "--by", "place"}, "stats_place.txt"},
        // The order of the records does not change which form is met first.
        ToolCase{
            "ByCauseInAnyOrder", Stats, {"stats", "--by", "cause", "--order", "name"}, "stats_cause.txt"},
        ToolCase{"ByCauseOfAYear",
                 Stats,
                 {"stats", "--by", "cause", "--from", "1900", "--to", "1900", "--order", "death"},
                 nullptr,
                 "Croup\t2\nnot given\t1\nLung fever\t1\nMembranous croup\t1\nHeart failure\t1\nKicked by "
                 "horse\t1\nFits\t1\nCholera infantum\t1\nStillborn\t1\nCholera\t1\n"},
        ToolCase{
            "NoMatchCountsNothing", Stats, {"stats", "--by", "year", "--surname", "nobody"}, nullptr, ""},
        // tool_readings.mrv: the months of deaths without a month written, places with and without the
        // county, labels by the form met most often, causes with runs of blanks.
        ToolCase{"MonthOnlyWhereAMonthIsWritten",
                 Readings,
                 {"stats", "--by", "month"},
                 nullptr,
                 "January\t1\nMay\t2\nJune\t3\nJuly\t4\nAugust\t6\nNovember\t1\nnot given\t2\n"},
        // Counts 1 1 2 3 4 6: twice the median is 5.
        ToolCase{"YearMonthOnlyWhereAMonthIsWritten",
                 Readings,
                 {"stats", "--by", "year-month"},
                 nullptr,
                 "1903-01\t1\t\n1903-05\t2\t\n1903-06\t3\t\n1903-07\t4\t\n1903-08\t6\t*\n1903-11\t1\t\n"},
        // Equal counts: the label met first comes first (Elm Ridge at 14 before OAK GROVE at 15, though Oak
        // Grove was met at 13).
        ToolCase{"PlacesWithoutTheCountyLabelledByTheFormMetMostOften",
                 Readings,
                 {"stats", "--by", "place"},
                 nullptr,
                 "Sorrel Hill Twp., Tolvane Co.\t5\nBRENHOLM\t4\nElm Ridge\t3\nOAK "
                 "GROVE\t3\nDover\t2\nHope?\t2\n"},
        ToolCase{"CausesLabelledByTheFormMetMostOften",
                 Readings,
                 {"stats", "--by", "cause"},
                 nullptr,
                 "Lung fever\t4\nCroup\t4\nFits\t2\nDropsy\t2\nnot given\t2\nPneumonia\t1\nHeat  stroke\t1\n"
                 "Sunstroke\t1\nUnknown\t1\nOld age\t1\n"},
        ToolCase{"CauseGroupsOfTheFoldedForm",
                 Readings,
                 {"stats", "--by", "cause-group"},
                 nullptr,
                 "Pneumonia\t5\nCroup\t4\nDropsy\t2\nHeat stroke\t2\nUnknown\t1\nOld age\t1\nOther\t2\nnot "
                 "given\t2\n"},
        ToolCase{"EmptyRegisterAgesAllZero",
                 Empty,
                 {"stats", "--by", "age"},
                 nullptr,
                 "stillborn\t0\nunder 1\t0\n1-4\t0\n5-14\t0\n15-24\t0\n25-44\t0\n45-64\t0\n65-84\t0\n85 and "
                 "over\t0\nnot given\t0\nnot readable\t0\n"},
        ToolCase{"EmptyRegisterNoPlaces", Empty, {"stats", "--by", "place"}, nullptr, ""}),
    caseName<ToolCase>);

// For a text anywhere, export and gedcom in file order read the register's text and make records of the
// lines that could hold it alone; what they write must be what they write from the whole import. The
// register lies in page order, so --order page gives the same records in the same order the long way.
TEST(ToolAnywhere, ExportAndGedcomFromTheLinesGiveWhatTheWholeImportGives) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
    for (const char* text : {"fever", "cem", "san jose", "jos\xc3\xa9", "e", ",", "zq"})
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {"export"}, {"export", "--protect-formulas"}, {"gedcom"}, {"export", "--surname", "sm"}}) {
            std::vector<std::string> args = command;
            args.insert(args.end(), {"--anywhere", text, "--file", dataFile(Search), "--locale", "en_US"});
            const ToolRun fromLines = runTool(args, {}, environment);
            args.insert(args.end(), {"--order", "page"});
            const ToolRun whole = runTool(args, {}, environment);
            EXPECT_EQ(fromLines.exitCode, 0) << command[0] << " " << text;
            EXPECT_EQ(fromLines.out, whole.out) << command[0] << " " << text;
            EXPECT_EQ(fromLines.err, whole.err) << command[0] << " " << text;
        }
}

// A separate type because a failure has no expected output and its command line has to be given
// whole. Exit code 1 stands for a register that cannot be opened, 2 for a mistake in the call.
struct FailureCase {
    // Follows the same naming rules as in ToolCase, and an enumerator of the failing case in
    // reports.
    const char* name;
    // The complete command line, --file included, since nothing is appended: some cases leave out
    // the subcommand, and others point to a register that does not exist.
    std::vector<std::string> args;
    // The exact code, not just non-zero, so that a usage mistake reported as an unreadable file
    // fails the test.
    int exitCode;
};
// An overload for this type, needed for the same reason as the one for ToolCase; the compiler
// picks between them by the parameter.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Parameterized tests appear under their prefix, as in "Usage/ToolFailure", so the plain TEST with
// the same suite name further down is a suite of its own and a filter on "ToolFailure.*" selects
// only that one.
class ToolFailure : public testing::TestWithParam<FailureCase> {};

// The wording of the message is left open here, so texts can change without touching the tables;
// only the test for the unreadable register fixes it.
TEST_P(ToolFailure, ExitsNonZeroWithAMessageAndNoOutput) {
    const ToolRun r = runTool(GetParam().args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode);
    // A failed call must leave stdout empty. A script that redirects the output would otherwise
    // take a partial list or a lone CSV header for a result.
    EXPECT_EQ(r.out, QByteArray());
    // Without this a silent failure would pass, as the exit code alone does not tell the user what
    // was wrong.
    EXPECT_FALSE(r.err.isEmpty());
}

// Mistakes in the call give 2, and only the missing file gives 1. One bad key spoils the whole
// order, as "name,age" shows although "name" is valid. Book 3 is refused as a bad argument, in
// contrast to a page that is out of range, which is answered on stdout with exit code 0. In
// NoSubcommand the command line begins with an option, so the tool must not take "--file" or its
// value for a subcommand.
INSTANTIATE_TEST_SUITE_P(
    Usage, ToolFailure,
    testing::Values(
        FailureCase{"UnknownSubcommand", {"frobnicate", "--file", dataFile(Records)}, 2},
        FailureCase{"NoSubcommand", {"--file", dataFile(Records)}, 2},
        FailureCase{"UnknownOrderKey", {"records", "--order", "name,age", "--file", dataFile(Records)}, 2},
        FailureCase{"BookThree", {"go", "--book", "3", "--page", "1", "--file", dataFile(Records)}, 2},
        FailureCase{
            "MissingMonth", {"find-date", "--day", "1", "--year", "1900", "--file", dataFile(Records)}, 2},
        FailureCase{"UnknownBox", {"find", "--box", "aunt", "--text", "x", "--file", dataFile(Records)}, 2},
        FailureCase{"MissingFile", {"records", "--file", dataFile("tool_missing.mrv")}, 1}),
    caseName<FailureCase>);

// tool_variants.mrv in file order, as the import stores it (surname; given names; sex; age; father /
// mother; date of death): 0 O'Brien; Hattie; F; 62?; Meyer, Wm. / Smith, Harriet; Jan 5 1900.
// 1 O Brien; Harriet Ann; F (Sex holds one letter); stillborn; Meyer, William; --- --- 18??. 2 Obrien; Fanny;
// M; 3 mos; Meyer, Bill / Hall, Frances; Mar 1 1895. 3 Van Buren; Nellie; M; abt 45; Meyer, Wm., Jr. / Brown,
// Helen; Oct 10 1910. 4 Vanburen; Helen; (none); 151; Meyerson, William; Jan 1 1920. 5 Mc Kay; Frank;
// M; 1 yr 6 mos; Kay, Francis; May 5 1905.
const char* const Variants = "tool_variants.mrv";
#define VARIANT_0                                                                                            \
    "0\t1\t001\t1\tO'Brien\tHattie\tW\tF\t62?\tMeyer, Wm.\tSmith, Harriet\tS\t\t\t19000105\tJan 5 "          \
    "1900\tDover\t\t\t\t\t\t\n"
#define VARIANT_1                                                                                            \
    "1\t1\t001\t2\tO Brien\tHarriet Ann\tW\tF\tstillborn\tMeyer, William\t\tS\t\t\t00180000\t--- --- "       \
    "18??\tDover\t\t\t\t\t\t\n"
#define VARIANT_2                                                                                            \
    "2\t1\t001\t3\tObrien\tFanny\tW\tM\t3 mos\tMeyer, Bill\tHall, Frances\tS\t\t\t18950301\tMar 1 "          \
    "1895\tHope\t\t\t\t\t\t\n"
#define VARIANT_3                                                                                            \
    "3\t1\t001\t4\tVan Buren\tNellie\tW\tM\tabt 45\tMeyer, Wm., Jr.\tBrown, Helen\tM\t\t\t19101010\tOct 10 " \
    "1910\tHope\t\t\t\t\t\t\n"
#define VARIANT_4                                                                                            \
    "4\t1\t001\t5\tVanburen\tHelen\tW\t\t151\tMeyerson, William\t\tS\t\t\t19200101\tJan 1 "                  \
    "1920\tHope\t\t\t\t\t\t\n"
#define VARIANT_5                                                                                            \
    "5\t1\t001\t6\tMc Kay\tFrank\tW\tM\t1 yr 6 mos\tKay, Francis\t\tS\t\t\t19050505\tMay 5 "                 \
    "1905\tDover\t\t\t\t\t\t\n"

INSTANTIATE_TEST_SUITE_P(
    Variants, ToolOutput,
    testing::Values(
        ToolCase{"ParentByNicknameOrAbbreviation",
                 Variants,
                 {"search", "--parent", "william meyer", "--variants"},
                 nullptr,
                 VARIANT_0 VARIANT_1 VARIANT_2 VARIANT_3},
        ToolCase{"SurnameWithoutApostropheOrBlank",
                 Variants,
                 {"search", "--surname", "obrien"},
                 nullptr,
                 VARIANT_0 VARIANT_1 VARIANT_2},
        ToolCase{"ExactSurnameWithoutBlank",
                 Variants,
                 {"search", "--surname", "van buren", "--match", "exact"},
                 nullptr,
                 VARIANT_3 VARIANT_4},
        ToolCase{"YearsWithUnknownDigitsAsBounds",
                 Variants,
                 {"search", "--from", "18??", "--to", "18??"},
                 nullptr,
                 VARIANT_1 VARIANT_2},
        ToolCase{"AgeAtDeathUpToOneYear",
                 Variants,
                 {"search", "--age-to", "1"},
                 nullptr,
                 VARIANT_1 VARIANT_2 VARIANT_5},
        ToolCase{"Female", Variants, {"search", "--sex", "f"}, nullptr, VARIANT_0 VARIANT_1},
        ToolCase{
            "MaleOfFortyOrMore", Variants, {"search", "--sex", "m", "--age-from", "40"}, nullptr, VARIANT_3},
        ToolCase{"StatsOfTheFemale",
                 Variants,
                 {"stats", "--by", "year", "--sex", "f"},
                 nullptr,
                 "18\t1\n1900\t1\n"}),
    caseName<ToolCase>);

INSTANTIATE_TEST_SUITE_P(
    VariantsUsage, ToolFailure,
    testing::Values(
        FailureCase{"SexInCapitals", {"search", "--sex", "F", "--file", dataFile(Variants)}, 2},
        FailureCase{"SexAsAWord", {"search", "--sex", "male", "--file", dataFile(Variants)}, 2},
        FailureCase{"AgeAboveTheHighest", {"search", "--age-from", "151", "--file", dataFile(Variants)}, 2},
        FailureCase{"AgeNotANumber", {"search", "--age-to", "abt 5", "--file", dataFile(Variants)}, 2},
        FailureCase{"AgeFromAfterTo",
                    {"search", "--age-from", "5", "--age-to", "4", "--file", dataFile(Variants)},
                    2},
        FailureCase{"VariantsWithoutGivenOrParent",
                    {"search", "--place", "hope", "--variants", "--file", dataFile(Variants)},
                    2},
        FailureCase{"SurnameOfPunctuation", {"search", "--surname", "'-", "--file", dataFile(Variants)}, 2},
        FailureCase{"UnknownDigitInside", {"search", "--from", "1?99", "--file", dataFile(Variants)}, 2},
        FailureCase{
            "UnknownDigitsFromYearZero", {"search", "--from", "00??", "--file", dataFile(Variants)}, 2}),
    caseName<FailureCase>);

// A record outside the register is a mistake in the call, even in an empty register.
INSTANTIATE_TEST_SUITE_P(
    RelatedUsage, ToolFailure,
    testing::Values(
        FailureCase{"PositionBeyondTheLast", {"related", "--position", "21", "--file", dataFile(Related)}, 2},
        FailureCase{"NegativePosition", {"related", "--position", "-1", "--file", dataFile(Related)}, 2},
        FailureCase{"NoPosition", {"related", "--file", dataFile(Related)}, 2},
        FailureCase{"EmptyRegister", {"related", "--position", "0", "--file", dataFile(Empty)}, 2}),
    caseName<FailureCase>);

// Bad criteria are found before the register is read: a missing register still gives exit code 2.
INSTANTIATE_TEST_SUITE_P(
    SearchUsage, ToolFailure,
    testing::Values(
        FailureCase{"NoCriterion", {"search", "--file", dataFile(Search)}, 2},
        FailureCase{"EmptySurname", {"search", "--surname", "", "--file", dataFile(Search)}, 2},
        FailureCase{"GivenOfBlanksOnly", {"search", "--given", " \t ", "--file", dataFile(Search)}, 2},
        FailureCase{"EmptyAnywhere", {"search", "--anywhere", "", "--file", dataFile(Search)}, 2},
        FailureCase{"MatchWithoutSurname",
                    {"search", "--given", "ann", "--match", "exact", "--file", dataFile(Search)},
                    2},
        FailureCase{"MatchNotAWord",
                    {"search", "--surname", "smith", "--match", "Exact", "--file", dataFile(Search)},
                    2},
        FailureCase{"YearNotANumber", {"search", "--from", "19x0", "--file", dataFile(Search)}, 2},
        FailureCase{"YearZero", {"search", "--to", "0", "--file", dataFile(Search)}, 2},
        FailureCase{"YearAbove9999", {"search", "--from", "10000", "--file", dataFile(Search)}, 2},
        FailureCase{"YearWithSign", {"search", "--from", "+1900", "--file", dataFile(Search)}, 2},
        FailureCase{
            "FromAfterTo", {"search", "--from", "1900", "--to", "1899", "--file", dataFile(Search)}, 2},
        FailureCase{"SoundsLikeWithoutLetter",
                    {"search", "--surname", "12-", "--match", "sounds", "--file", dataFile(Search)},
                    2},
        FailureCase{"DaitchMokotoffWithoutLetter",
                    {"search", "--surname", "\xcf\x89", "--match", "dm", "--file", dataFile(Search)},
                    2},
        FailureCase{"MatchDmInCapitals",
                    {"search", "--surname", "smith", "--match", "DM", "--file", dataFile(Search)},
                    2},
        FailureCase{"DaitchMokotoffOfDigits",
                    {"search", "--surname", " 12 ", "--match", "dm", "--file", dataFile(Search)},
                    2},
        FailureCase{"SurnameOfBlanksOnly", {"search", "--surname", " \t ", "--file", dataFile(Search)}, 2},
        FailureCase{"PlaceOfBlanksOnly", {"search", "--place", "\x01", "--file", dataFile(Search)}, 2},
        FailureCase{"VariantsWithoutGiven",
                    {"search", "--surname", "smith", "--variants", "--file", dataFile(Search)},
                    2},
        FailureCase{"VariantsAlone", {"export", "--variants", "--file", dataFile(Search)}, 2},
        FailureCase{"VariantsTakeNoValue",
                    {"search", "--given", "ann", "--variants=yes", "--file", dataFile(Search)},
                    2},
        FailureCase{
            "CheckedBeforeReading", {"search", "--surname", "", "--file", dataFile("tool_missing.mrv")}, 2},
        FailureCase{"ExportBadYear", {"export", "--from", "0", "--file", dataFile(Search)}, 2},
        FailureCase{
            "ProtectFormulasWithAValue", {"export", "--protect-formulas=yes", "--file", dataFile(Search)}, 2},
        FailureCase{
            "ProtectFormulasOutsideExport", {"records", "--protect-formulas", "--file", dataFile(Search)}, 2},
        FailureCase{
            "ExportMatchWithoutSurname", {"export", "--match", "sounds", "--file", dataFile(Search)}, 2},
        FailureCase{"StatsWithoutKind", {"stats", "--file", dataFile(Stats)}, 2},
        FailureCase{"StatsUnknownKind", {"stats", "--by", "weekday", "--file", dataFile(Stats)}, 2},
        FailureCase{
            "StatsBadCriteria", {"stats", "--by", "year", "--from", "0", "--file", dataFile(Stats)}, 2}),
    caseName<FailureCase>);

// A plain TEST because the expected message is built from the path at run time and one case is
// enough to fix the wording.
TEST(ToolFailure, UnreadableRegisterNamesTheFileAsGiven) {
    const std::string path = dataFile("tool_missing.mrv");
    const ToolRun r = runTool({"caption", "--file", path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray());
    // The path must come back exactly as it was passed, not shortened, made absolute or given
    // other separators, so that users recognise what they typed. The full stop and the newline
    // belong to the message.
    EXPECT_EQ(r.err.toStdString(), "Cannot open file " + path + ".\n");
}

// The only test that runs a register command without --file. It does so twice in one directory,
// first without the default file and then with it, and the order matters: after the copy the
// failure could no longer be seen.
TEST(ToolDefaultFile, ReadsObitraFromTheWorkingDirectory) {
    // A fresh directory of its own keeps a stray register from being picked up and lets tests run
    // side by side. It is removed with its contents when the object goes out of scope, so it has
    // to live until the second run is over.
    QTemporaryDir dir;
    // ASSERT stops here because without a directory the later steps would run somewhere else and
    // their results would mean nothing.
    ASSERT_TRUE(dir.isValid());
    // The second argument is the directory in which the tool runs; the other tests leave it out
    // because they pass the full path of the register.
    const ToolRun missing = runTool({"caption"}, dir.path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, QByteArray());
    // The message has the bare default name and not the temporary path, which also keeps the
    // expected text the same on each run.
    EXPECT_EQ(missing.err, QByteArray("Cannot open file Obitra.mrv.\n"));

    // QFile::copy does not overwrite and returns false if the target exists, so this also fails if
    // the first run left a file of that name behind. Working on a copy keeps the shared fixture
    // out of reach.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dataFile(Records)), dir.filePath("Obitra.mrv")));
    // The same subcommand as before with only the file added to the directory, so the changed
    // result can come only from finding it. The locale is given here by hand because this test
    // does not pass through the body that appends it.
    const ToolRun found = runTool({"caption", "--locale", "en_US"}, dir.path());
    EXPECT_EQ(found.exitCode, 0);
    // The same text as in the Caption case, which reads this register through --file, so both ways
    // of naming the file must lead to the same result.
    EXPECT_EQ(found.out, QByteArray("Tolvane County Death Records - Brenholm (1893 - 1900)\n"));
}

} // namespace
