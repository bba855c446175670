/*
 * Checks how the text of a death register becomes records, sort keys and lists. The first tests
 * take single rules alone: turning a parent's name, building the date key, finding the day of
 * Thanksgiving, cleaning short texts. The later ones run whole imports: line builds a row with
 * chosen columns changed, and import joins rows, loads them and copies the lists into strings. The
 * last test loads the same text in one part and in several, and made brings both registers into a
 * form that can be compared.
 */
#include "Import.h"
#include "Collation.h"
#include "ColumnReader.h"
#include "ShortString.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest takes only letters, digits and underscores in parameter names, no two alike in a
// suite, so name holds no blanks or punctuation.
struct NameCase {
    const char* name;
    const char* input;
    const char* expected;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NormalizeParentNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NormalizeParentNameTest, RewritesSurnameFirst) {
    EXPECT_EQ(NormalizeParentName(GetParam().input), GetParam().expected);
}

// Turning brings the last word to the front, or both words from "Van" on. A suffix goes to the end
// behind its own comma, and text in parentheses or brackets also moves to the end, extra blanks
// included. Three dashes give an empty result even beside "Unknown (". Literals such as "Schr\xf6"
// "der" are split because a hex escape swallows each hex digit after it, and d and e are hex
// digits. Turning replaces one blank by a comma and a blank, so a name of 255 bytes becomes 256
// and loses its last letter.
INSTANTIATE_TEST_SUITE_P(
    Names, NormalizeParentNameTest,
    testing::Values(
        NameCase{"Plain", "John Smith", "Smith, John"},
        NameCase{"MiddleName", "John Henry Smith", "Smith, John Henry"},
        NameCase{"Junior", "John Smith Jr.", "Smith, John, Jr."},
        NameCase{"SeniorAfterComma", "John Smith, Sr.", "Smith, John, Sr."},
        NameCase{"SeniorWithoutDot", "John Smith Sr", "Smith, John, Sr"},
        NameCase{"Van", "John Van Dyke", "Van Dyke, John"}, NameCase{"SurnameOnly", "Smith", "Smith, "},
        NameCase{"StarRemoved", "*John Smith", "Smith, John"}, NameCase{"DashesMeanNothing", "---", ""},
        NameCase{"SeePageUnchanged", "See page 12", "See page 12"},
        NameCase{"SeePageAnyCase", "sEE PAGE 3 (x)", "sEE PAGE 3 (x)"},
        NameCase{"ParenthesisKeptAtEnd", "John Smith (Rev.)", "Smith, John  (Rev.)"},
        NameCase{"BracketKeptAtEnd", "[John] Smith", "Smith,   [John]"},
        // A name with "(" and "Unknown" (this case) is kept as written, its first star removed, trimmed.
        NameCase{"UnknownAsWritten", "Unknown (not given)", "Unknown (not given)"},
        NameCase{"UnknownWithoutStarTrimmed", " *Unknown  (not given) ", "Unknown  (not given)"},
        NameCase{"UnknownOnlyFirstStarGoes", "*Unknown (x)*", "Unknown (x)*"},
        NameCase{"UnknownAnywhereKeepsBracket", "John Unknown [?] (illegible)",
                 "John Unknown [?] (illegible)"},
        NameCase{"UnknownClosingParenthesisAloneTurned", "Unknown )", "), Unknown"},
        NameCase{"UnknownInLowerCaseTurned", "unknown (x)", "unknown,   (x)"},
        NameCase{"UnknownWithoutParenthesisTurned", "Mary Unknown", "Unknown, Mary"},
        NameCase{"UnknownWithBracketOnlyTurned", "Unknown [x]", "Unknown,   [x]"},
        NameCase{"SeePageBeforeUnknown", "see page 4 Unknown (x)", "see page 4 Unknown (x)"},
        NameCase{"DashesBeforeUnknown", "Unknown (---)", ""},
        NameCase{"StarBeforeParenthesis", "*Mary (illegible) Jones", "Jones, Mary  * (illegible)"},
        NameCase{"UnclosedParenthesis", "John (x", "(x, John  "},
        NameCase{"OnlyParenthesisAroundAName", "(John)", "  (John)"},
        NameCase{"SuffixAlone", "Jr", "Jr, , Jr"},
        // Texts that name nobody stay as written; letter case, runs of blanks and one enclosing pair of
        // parentheses or brackets aside, they are only these words, or hold "see page".
        NameCase{"NotGiven", "Not given", "Not given"},
        NameCase{"NotGivenInCapitals", "NOT GIVEN", "NOT GIVEN"},
        NameCase{"NotGivenWithATab", "not\tgiven", "not\tgiven"},
        NameCase{"NotKnown", "Not Known", "Not Known"}, NameCase{"NotStated", "not stated", "not stated"},
        NameCase{"UnknownAlone", "Unknown", "Unknown"},
        NameCase{"UnknownBlanksAround", " Unknown ", " Unknown "}, NameCase{"NoneAlone", "None", "None"},
        NameCase{"QuestionMark", "?", "?"}, NameCase{"IllegibleInParentheses", "(illegible)", "(illegible)"},
        NameCase{"UnknownInBrackets", "[Unknown]", "[Unknown]"},
        NameCase{"BlanksInsideTheParentheses", "( not  known )", "( not  known )"},
        NameCase{"QuestionMarkInBrackets", "[?]", "[?]"},
        NameCase{"SeePageWithTwoBlanks", "See  page 40", "See  page 40"},
        NameCase{"SeePageAcrossATab", "see\tPage 7", "see\tPage 7"},
        // Only the whole text counts, and the star as written.
        NameCase{"StarBeforeUnknownTurned", "*Unknown", "Unknown, "},
        NameCase{"WordBesideANameTurned", "Smith (illegible)", "Smith,   (illegible)"},
        NameCase{"NoneAsAGivenNameTurned", "None Smith", "Smith, None"},
        NameCase{"LongerWordTurned", "Nonesuch", "Nonesuch, "},
        NameCase{"TwoPairsTurned", "[(unknown)]", "  (unknown) []"},
        // Plain words: the last one first, the others as written up to the last blank.
        NameCase{"InitialsAndApostrophe", " J. R. O'Brien ", "O'Brien, J. R."},
        NameCase{"TwoBlanksBeforeTheSurname", "John  Smith", "Smith, John "},
        NameCase{"OnlyBlanks", "   ", ""}, NameCase{"Empty", "", ""},
        NameCase{"LowerCaseVanIsAName", "Ivan Smith", "Smith, Ivan"},
        NameCase{"LettersAbove127",
                 "Margarethe Schr\xf6"
                 "der",
                 "Schr\xf6"
                 "der, Margarethe"},
        NameCase{"NoBreakSpaceIsNoBlank", "Anna\xa0Maria Kuhn", "Kuhn, Anna\xa0Maria"},
        NameCase{"PlaceholderWordsInsideNames", "Notley Seelye", "Seelye, Notley"},
        // A name of 255 bytes turned is longer; it is cut to 255 as every text the rules make.
        NameCase{"TurnedNameCutAtTheWorkingLimit",
                 "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 " Bb",
                 "Bb, Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaa"}),
    caseName<NameCase>);

// key is four digits of the year, two of the month and two of the day, so keys sort by date as
// plain text. listedYear is the year text returned beside it.
struct KeyCase {
    const char* name;
    const char* month;
    const char* day;
    const char* year;
    const char* key;
    const char* listedYear;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class MakeDeathKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(MakeDeathKeyTest, BuildsEightDigits) {
    const KeyCase& c = GetParam();
    const auto r = MakeDeathKey(c.month, c.day, c.year);
    // Ends the test on an empty result, before r is dereferenced.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->key, c.key);
    EXPECT_EQ(r->yearText, c.listedYear);
}

// Missing parts count as zeros: "Dec" 1900 without a day gives 19001200. A month of dashes leaves
// its place to the day, so 15 in 1893 gives 18931500. The key takes the last four digits of the
// year, padded in front: 93 gives 0093 and 18931 gives 8931, while the year text stays as it is.
// Thanksgiving is worked out from the year modulo 65536: 67436 becomes 1900 with the 29th, yet the
// key starts with 7436. "ebm" gives February, as it occurs where Feb and Mar are joined.
INSTANTIATE_TEST_SUITE_P(
    Dates, MakeDeathKeyTest,
    testing::Values(KeyCase{"Short", "Jan", "5", "1893", "18930105", "1893"},
                    KeyCase{"LongLowerCase", "january", "5", "1893", "18930105", "1893"},
                    KeyCase{"NoDay", "Dec", "", "1900", "19001200", "1900"},
                    KeyCase{"YearOnly", "", "", "1893", "18930000", "1893"},
                    KeyCase{"AllDashes", "---", "---", "----", "00000000", ""},
                    KeyCase{"ThanksgivingMonth", "Thanksgiving", "", "1900", "19001129", "1900"},
                    KeyCase{"ThanksgivingDay", "Nov", "Thanksgiving", "1893", "18931130", "1893"},
                    KeyCase{"ThanksgivingLowerCase", "thanksgiving", "", "1893", "18931130", "1893"},
                    KeyCase{"ThanksgivingWithoutYear", "Thanksgiving", "", "", "00000000", ""},
                    KeyCase{"ThanksgivingYearWrapsAt16Bits", "Thanksgiving", "", "67436", "74361129",
                            "67436"},
                    KeyCase{"OrdinalDay", "Sept", "3rd", "1905", "19050903", "1905"},
                    KeyCase{"QuestionMarkYear", "Jan", "5", "1893?", "18930105", "1893"},
                    KeyCase{"UnknownMonthMovesDayUp", "---", "15", "1893", "18931500", "1893"},
                    KeyCase{"MatchAcrossAbbreviations", "ebm", "1", "1900", "19000201", "1900"},
                    KeyCase{"ShortYearPadded", "Jan", "1", "93", "00930101", "93"},
                    KeyCase{"LongYearKeepsLastDigits", "Jan", "1", "18931", "89310101", "18931"}),
    caseName<KeyCase>);

// The 16-bit wrap leaves 10000 and 65535 as they are, above 9999, so there is no key. The 67436 in
// the table passes because it wraps to 1900.
TEST(MakeDeathKey, ThanksgivingBeyondYear9999CannotBeBuilt) {
    EXPECT_FALSE(MakeDeathKey("Thanksgiving", "", "10000").has_value());
    EXPECT_FALSE(MakeDeathKey("Nov", "Thanksgiving", "65535").has_value());
}

// The three odd years take the next to last Thursday: in 1939 the Thursdays were 2, 9, 16, 23 and
// 30, and the day is the 23rd. November has five Thursdays in 2023 and 2029 too, and the 23rd and
// 22nd expected there tell the fourth from the last.
TEST(ThanksgivingDay, IsTheDayProclaimed) {
    // Up to 1938 the last Thursday (a fifth one when November has it), three odd years, then the fourth.
    const std::pair<int, int> known[] = {{1893, 30}, {1894, 29}, {1895, 28}, {1899, 30}, {1900, 29},
                                         {1904, 24}, {1905, 30}, {1911, 30}, {1915, 25}, {1938, 24},
                                         {1939, 23}, {1940, 21}, {1941, 20}, {1942, 26}, {2023, 23},
                                         {2026, 26}, {2029, 22}, {1, 29},    {9999, 25}};
    for (auto [year, day] : known)
        EXPECT_EQ(ThanksgivingDay(year), day) << year;
}

TEST(CleaningRules, SmallRoutines) {
    // The import capitalises short fields in place.
    const auto capitalized = [](std::string_view s) {
        ShortString<10> field(s);
        field.capitalizeFirst();
        return field.str();
    };
    EXPECT_EQ(capitalized("f"), "F");
    EXPECT_EQ(capitalized("male"), "Male");
    EXPECT_EQ(capitalized("Male"), "Male");
    EXPECT_EQ(capitalized(""), "");
    // A first byte above 127 stays as it is, even where it is a small letter in the Windows code
    // page.
    EXPECT_EQ(capitalized("\xe9t\xe9"), "\xe9t\xe9");
    EXPECT_EQ(capitalized("1st"), "1st");
    EXPECT_EQ(StripDashes(" Oak---Grove "), "OakGrove");
    // Dashes and blanks both become zeros, but a tab does not.
    EXPECT_EQ(DashesToZeros("1-2 3\t"), "10203\t");
    // A leading "near" in either letter case moves behind the place and keeps its spelling.
    // "Nearby" is another word and stays.
    EXPECT_EQ(placeOfDeathListText("near Oak Grove"), "Oak Grove, near");
    EXPECT_EQ(placeOfDeathListText("NEAR Rock"), "Rock, NEAR");
    EXPECT_EQ(placeOfDeathListText("Nearby farm"), "Nearby farm");
    EXPECT_EQ(placeOfDeathListText("near ---"), ", near");
    // Three dashes in a row set off the cleaning, which also trims the ends; with two the text
    // stays as written.
    EXPECT_EQ(placeOfInterListText(" Oak---Grove "), "OakGrove");
    EXPECT_EQ(placeOfInterListText("Oak--Grove"), "Oak--Grove");
}

// A full line of the register with the given columns replaced.
std::string line(std::vector<std::pair<int, std::string>> changes, int columns = 24) {
    // Texts with blanks are quoted because an unquoted blank separates columns just as a comma
    // does. Columns count from 0: 1 is the page, 8 and 9 are the parents, 13 to 15 the month, day
    // and year of death, 16 the place of death, 19 the place of interment, 22 and 23 the two
    // halves of the notes.
    std::vector<std::string> c = {"1",
                                  "007",
                                  "12",
                                  "Smith",
                                  "John",
                                  "w",
                                  "m",
                                  "45",
                                  "\"John Henry Smith\"",
                                  "\"Mary Jones\"",
                                  "married",
                                  "Ohio",
                                  "farmer",
                                  "Jan",
                                  "5",
                                  "1893",
                                  "\"near Oak Grove\"",
                                  "fever",
                                  "\"2 days\"",
                                  "\" Oak---Grove \"",
                                  "\"Jan 7\"",
                                  "\"Feb 1\"",
                                  "\"part one\"",
                                  "\" two\""};
    // Indexes must be below 24, since operator[] checks nothing. The row is shortened only
    // afterwards, so a change to a column that is then cut off is lost.
    for (auto& [i, v] : changes)
        c[static_cast<std::size_t>(i)] = v;
    c.resize(static_cast<std::size_t>(columns));
    std::string r;
    for (std::size_t i = 0; i < c.size(); ++i)
        r += (i ? "," : "") + c[i];
    return r;
}

// The import of the given lines, with its lists as strings.
struct Imported {
    // Must live as long as records, whose pointers lead into the register. The string lists are
    // copies and do not depend on it.
    std::unique_ptr<LoadedRegister> reg;
    RecordList records;
    std::vector<std::string> pages, fathers, mothers, places, interments, years;
};

Imported import(const std::vector<std::string>& lines) {
    // Built on the first call and shared by the later ones.
    static Collation collation("en_US");
    std::string text;
    // Each row gets a newline, the last one included, so an empty string in lines stands for an
    // empty line.
    for (const std::string& line : lines)
        text += line + "\n";
    Imported r;
    r.reg = LoadRecords(text, collation);
    r.records = r.reg->fileOrder;
    const auto strings = [](const std::vector<std::string_view>& list) {
        return std::vector<std::string>(list.begin(), list.end());
    };
    r.pages = strings(r.reg->pages);
    r.fathers = strings(r.reg->fathers);
    r.mothers = strings(r.reg->mothers);
    r.places = strings(r.reg->places);
    r.interments = strings(r.reg->interments);
    r.years = strings(r.reg->years);
    return r;
}

// Twenty-four columns make twenty-two fields: month, day and year become the key and the date
// text, and the two halves of the notes become one field. Short words such as "w" and "fever" get
// a capital, and the parents are turned, but the place of interment keeps its dashes and outer
// blanks.
TEST(LoadRecords, FillsEveryFieldFromItsColumn) {
    const Imported r = import({line({})});
    ASSERT_EQ(r.records.size(), 1u);
    const std::array<std::string_view, 22> expected = {"1",
                                                       "007",
                                                       "12",
                                                       "Smith",
                                                       "John",
                                                       "W",
                                                       "M",
                                                       "45",
                                                       "Smith, John Henry",
                                                       "Jones, Mary",
                                                       "Married",
                                                       "Ohio",
                                                       "Farmer",
                                                       "18930105",
                                                       "Jan 5 1893",
                                                       "near Oak Grove",
                                                       "Fever",
                                                       "2 days",
                                                       " Oak---Grove ",
                                                       "Jan 7",
                                                       "Feb 1",
                                                       "part one two"};
    EXPECT_EQ(r.records[0]->fields(), expected);
}

// The blank splits "2 days" into two columns, and each later value lands one field further on. The
// date of record thus slips into the first half of the notes and " two" becomes the 25th column.
TEST(LoadRecords, UnquotedBlanksShiftTheLaterColumns) {
    const Imported r = import({line({{18, "2 days"}})});
    const TDeathRecord& rec = *r.records[0];
    EXPECT_EQ(rec.Duration(), "2");
    EXPECT_EQ(rec.PlaceOfInterment(), "days");
    EXPECT_EQ(rec.DateOfInterment(), " Oak---Grove ");
    EXPECT_EQ(rec.Notes(), "Feb 1part one"); // the 25th column is dropped
}

TEST(LoadRecords, StoresQuotedValuesAndJoinsNotes) {
    const Imported r = import({line({})});
    const TDeathRecord& rec = *r.records[0];
    EXPECT_EQ(rec.PlaceOfDeath(), "near Oak Grove");
    EXPECT_EQ(rec.Duration(), "2 days");
    EXPECT_EQ(rec.PlaceOfInterment(), " Oak---Grove ");
    EXPECT_EQ(rec.DateOfInterment(), "Jan 7");
    EXPECT_EQ(rec.DateOfRecord(), "Feb 1");
    EXPECT_EQ(rec.Notes(), "part one two");
    // Only the list entries are cleaned; the record above keeps both places as written.
    EXPECT_EQ(r.places, std::vector<std::string>{"Oak Grove, near"});
    EXPECT_EQ(r.interments, std::vector<std::string>{"OakGrove"});
}

// Filling follows the column order and ends at the first field that cannot be made. Fifteen
// columns lack the year, so there is neither key nor date. With 23 columns the first half of the
// notes is there, but the notes stay empty without the second. Thanksgiving in the year 12000
// gives no key and ends the filling after Occupation, although the later columns are present.
TEST(LoadRecords, FillingStopsAtTheFirstMissingColumn) {
    struct Case {
        const char* name;
        std::string text;
        std::string lastFilled; // Occupation or DateOfRecord, when that far
        bool hasKey;
        bool hasNotes;
    };
    const Case cases[] = {
        {"FifteenColumns", line({}, 15), "Farmer", false, false},
        {"SixteenColumns", line({}, 16), "Farmer", true, false},
        {"TwentyThreeColumns", line({{20, "x"}, {21, "y"}}, 23), "y", true, false},
        {"ThanksgivingBeyond9999", line({{13, "Thanksgiving"}, {15, "12000"}}), "Farmer", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Imported r = import({c.text});
        ASSERT_EQ(r.records.size(), 1u);
        const TDeathRecord& rec = *r.records[0];
        EXPECT_EQ(rec.DeathKey().empty(), !c.hasKey);
        EXPECT_EQ(rec.DateOfDeath().empty(), !c.hasKey);
        EXPECT_EQ(rec.Notes().empty(), !c.hasNotes);
        EXPECT_TRUE(rec.Occupation() == "Farmer");
        // "Farmer" marks the rows where filling ends before DateOfRecord, so there is nothing to
        // compare for them.
        if (c.lastFilled != "Farmer") {
            EXPECT_EQ(rec.DateOfRecord(), c.lastFilled);
        }
        EXPECT_EQ(r.years.empty(), !c.hasKey);
    }
}

// The empty line is skipped. The line of a blank and a tab makes a record with empty fields, and
// so does the end-of-file mark, because a full row follows it. With that row there are three
// records.
TEST(LoadRecords, EmptyLinesGiveNoRecordAndBlankLinesAnEmptyOne) {
    const Imported r = import({"", " \t", "\x1a", line({})});
    ASSERT_EQ(r.records.size(), 3u);
    for (int i = 0; i < 2; ++i)
        for (std::string_view f : r.records[static_cast<std::size_t>(i)]->fields())
            EXPECT_TRUE(f.empty());
    EXPECT_EQ(r.pages, std::vector<std::string>{"007"}); // blank lines have no page column
}

// The mark is dropped only when it stands alone on the last line that is not empty. Two marks on
// one line, or a blank before the mark, make a record. Of two marks on lines of their own only the
// second is dropped, so the row and the first mark give 2.
TEST(LoadRecords, TheEndOfFileMarkOnTheLastLineWithTextIsNoRecord) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::size_t records;
    };
    const std::string rec = line({});
    const Case cases[] = {
        {"MarkLast", {rec, "\x1a"}, 1},
        {"MarkThenEmptyLines", {rec, "\x1a", "", ""}, 1},
        {"MarkAlone", {"\x1a"}, 0},
        {"MarkBeforeARecord", {"\x1a", rec}, 2},
        {"TwoMarks", {rec, "\x1a\x1a"}, 2},
        {"MarkAfterABlank", {rec, " \x1a"}, 2},
        {"MarkTwiceOnItsOwn", {rec, "\x1a", "\x1a"}, 2},
        {"BlanksLast", {rec, " "}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(import(c.lines).records.size(), c.records);
    }
}

// Each field has its own capacity: 40 bytes for the surname, 1 for the sex, 10 for the age.
// "female" therefore shrinks to one letter, stored as a capital.
TEST(LoadRecords, CutsValuesToTheirCapacity) {
    const std::string longName(45, 'S');
    const Imported r =
        import({line({{3, longName}, {6, "female"}, {7, "\"" + std::string(300, '9') + "\""}})});
    EXPECT_EQ(r.records[0]->Surname(), std::string(40, 'S'));
    EXPECT_EQ(r.records[0]->Sex(), "F");
    EXPECT_EQ(r.records[0]->Age(), std::string(10, '9'));
}

// Pages sort as text, so "10" comes before "9". An empty page column adds an empty entry, while a
// father of "---" and a year of "----" add none. "ZED YOUNG" collates equal to the earlier "Zed
// Young" and does not replace it, and "1893?" is listed as 1893 just once.
TEST(LoadRecords, ListsAreSortedWithoutDuplicatesAndFirstFormStays) {
    const Imported r = import({
        line({{1, "9"}, {8, "\"Zed Young\""}, {15, "1900"}}),
        line({{1, "10"}, {8, "\"ZED YOUNG\""}, {15, "1893"}}),
        line({{1, "9"}, {8, "Unknown"}, {15, "1893?"}}),
        line({{1, ""}, {8, "\"Mary Unknown\""}, {15, "0093"}}),
        line({{1, "10"}, {8, "\"Amos Young\""}, {15, "----"}}),
        line({{8, "---"}}),
    });
    EXPECT_EQ(r.pages, (std::vector<std::string>{"", "007", "10", "9"}));
    // "Unknown" sorts first and moves to the end; the second Unknown entry stays in place.
    EXPECT_EQ(r.fathers, (std::vector<std::string>{"Unknown, Mary", "Young, Amos", "Young, Zed", "Unknown"}));
    EXPECT_EQ(r.mothers, std::vector<std::string>{"Jones, Mary"});
    EXPECT_EQ(r.years, (std::vector<std::string>{"0093", "1893", "1900"}));
}

// Such texts are not turned and lose only their outer blanks, so " Unknown " is stored as
// "Unknown". With its star "*Unknown" is turned to "Unknown, " and trimmed to "Unknown,", which
// stays a separate entry in the list.
TEST(LoadRecords, ParentsThatNameNobodyAreStoredAsWrittenAndTrimmed) {
    const Imported r = import({
        line({{8, "\"Not given\""}, {9, "\" Unknown \""}}),
        line({{8, "\"See  page 40\""}, {9, "(illegible)"}}),
        line({{8, "\"NOT GIVEN\""}, {9, "\"*Unknown\""}}),
    });
    EXPECT_EQ(r.records[0]->Father(), "Not given");
    EXPECT_EQ(r.records[0]->Mother(), "Unknown");
    EXPECT_EQ(r.records[1]->Father(), "See  page 40");
    EXPECT_EQ(r.records[1]->Mother(), "(illegible)");
    EXPECT_EQ(r.records[2]->Father(), "NOT GIVEN");
    EXPECT_EQ(r.records[2]->Mother(), "Unknown,"); // the star as written makes it a name
    // "Not given" and "NOT GIVEN" are one entry, the form met first. The first mother, "(illegible)",
    // holds no "Unknown", so nothing moves to the end.
    EXPECT_EQ(r.fathers, (std::vector<std::string>{"Not given", "See  page 40"}));
    EXPECT_EQ(r.mothers, (std::vector<std::string>{"(illegible)", "Unknown", "Unknown,"}));
}

TEST(LoadRecords, WindowsLettersCollateWithTheirBaseLetters) {
    // The literals are split after \xf1 and \xd1 because a and A are hex digits and would be read
    // as part of the escape.
    const Imported r = import({line({{16, "\"Pe\xf1"
                                          "a\""}}),
                               line({{16, "Pena"}}), line({{16, "Pezo"}}),
                               line({{16, "PE\xd1"
                                          "A"}})});
    // Four rows give three entries. The form in capitals equals the one in small letters and falls
    // away, while the tilde keeps its word apart from "Pena", directly behind it and before
    // "Pezo".
    EXPECT_EQ(r.places, (std::vector<std::string>{"Pena",
                                                  "Pe\xf1"
                                                  "a",
                                                  "Pezo"}));
}

} // namespace

namespace {

// Everything a register is made of, in comparable form: the records and their ordinals in file order,
// the lists, and the order each tab's key gives the records.
struct Made {
    std::vector<std::pair<std::uint32_t, RecordFields>> records;
    std::vector<std::vector<std::string_view>> lists;
    // One list for each tab, with the rank of a record at the index of its ordinal.
    std::vector<std::vector<std::uint32_t>> ranks;
    bool operator==(const Made&) const = default;
};

Made made(const LoadedRegister& reg, const Collation& collation) {
    Made m;
    for (PDeathRecord rec : reg.fileOrder)
        m.records.emplace_back(rec->Ordinal, rec->fields());
    m.lists = {reg.pages, reg.fathers, reg.mothers, reg.places, reg.interments, reg.years};
    // The registers passed in are created non-const, so reaching their key columns through a
    // non-const reference is well defined.
    LoadedRegister& r = const_cast<LoadedRegister&>(reg);
    for (int tab : {TabName, TabDeath, TabFather, TabMother, TabPlace, TabInterment}) {
        KeyColumn& column = r.keys[static_cast<std::size_t>(tab)];
        std::vector<std::uint32_t> ranks;
        // Goes from ordinal to key id to rank. Only the rank is kept, so registers that number
        // their keys differently still compare equal when the records sort the same way.
        for (std::uint32_t o = 0; o < reg.fileOrder.size(); ++o)
            ranks.push_back(column.order(collation).rankOf[column.idOf(o)]);
        m.ranks.push_back(ranks);
    }
    return m;
}

// Read in parts on several threads, a register gives exactly what it gives read in one part, wherever
// the cuts fall: texts met in several parts, met first in a later part, collating equal to a text of
// another part, a CR LF or an LF CR at a cut, the end-of-file mark at the end or before a last record.
TEST(LoadRecords, PartsGiveWhatOnePartGives) {
    static Collation collation("en_US");
    // a and b name the same people in different letter case, so their texts collate equal and the
    // form met first has to stay in the lists. c adds an "Unknown" mother, dashes to clean from
    // the place of interment and a Thanksgiving date.
    const std::string a = line({{3, "Smith"}, {8, "\"John Smith\""}, {16, "\"near Oak\""}, {1, "9"}});
    const std::string b = line({{3, "SMITH"}, {8, "\"JOHN SMITH\""}, {15, "1900"}, {1, "10"}});
    const std::string c = line({{3, "Abel"}, {9, "Unknown"}, {19, "Zion---Cem"}, {13, "Thanksgiving"}});
    // Besides mixed line ends, the texts hold a mark that is dropped, a mark that makes a record
    // because a row follows, a row of only three columns and a line with a single blank.
    const std::string texts[] = {
        a + "\r\n" + b + "\r\n" + c + "\r\n" + a + "\r\n" + c,
        a + "\n\r" + b + "\r" + c + "\n\n" + b + "\r\n",
        a + "\r\n" + b + "\r\n\x1a\r\n",
        a + "\n\x1a\n" + c + "\n",
        c + "\n" + line({}, 3) + "\n \n" + a,
    };
    for (const std::string& base : texts) {
        // Empty lines in front give no records but move the middle, and with it the cut, through the
        // whole text.
        for (std::size_t shift = 0; shift < 2 * base.size(); shift += 5) {
            SCOPED_TRACE(shift);
            const std::string text = std::string(shift, '\n') + base;
            // The views of what is made point into the registers, which must outlive them.
            const std::unique_ptr<LoadedRegister> one =
                LoadRecords(text, collation, ImportOptions{{}, 1, {}});
            const Made whole = made(*one, collation);
            // Two empty registers would compare equal and the checks below would show nothing.
            ASSERT_FALSE(whole.records.empty());
            for (const std::size_t parts : {2, 3, 7}) {
                SCOPED_TRACE(parts);
                const std::unique_ptr<LoadedRegister> cut =
                    LoadRecords(text, collation, ImportOptions{{}, parts, {}});
                const Made inParts = made(*cut, collation);
                // Compared member by member, so a failure tells whether the records, the lists or
                // the sort orders differ.
                EXPECT_EQ(inParts.records, whole.records);
                EXPECT_EQ(inParts.lists, whole.lists);
                EXPECT_EQ(inParts.ranks, whole.ranks);
            }
        }
    }
}

} // namespace
