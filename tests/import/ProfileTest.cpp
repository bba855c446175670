// Profiles: reading, writing, meeting a file's columns, and the guess.
#include "Profile.h"
#include "CaseName.h"
#include "ImportHelper.h"
#include "ImportPlan.h"
#include "ProfileGuess.h"

#include <gtest/gtest.h>

using namespace transcription;

namespace {

TEST(Profile, ReadsFieldsSourcesAndOptions) {
    // Mixes CR LF with LF and writes one field name with a capital; neither may change what is
    // read.
    const ProfileRead read = parseProfile(QStringLiteral("# a society's layout\r\n"
                                                         "\n"
                                                         "delimiter = ;\n"
                                                         "encoding = Windows-1252\n"
                                                         "header = no\n"
                                                         "day-first = yes\n"
                                                         "Surname = Last  Name\n"
                                                         "given = First Name + Middle Name\n"
                                                         "book = \"1\"\n"
                                                         "notes = \"a + b\" + #7\n"
                                                         "mother =\n"
                                                         "ignore = #2\n"
                                                         "ignore = Secret\n"));
    // Stops here on failure, as the checks below would only repeat it. The message is evaluated on
    // failure alone, so front() is not called on an empty list.
    ASSERT_TRUE(read.ok()) << describe(read.errors.front());
    const Profile& p = read.profile;
    EXPECT_EQ(p.options.delimiter, ';');
    EXPECT_EQ(p.options.encoding, Encoding::Windows1252);
    // The options are optional values: "no" is a set false, not the same as an option left out.
    // importText relies on this, since a false that is set still overrides.
    EXPECT_EQ(p.options.header, false);
    EXPECT_EQ(p.options.dayFirst, true);
    // Headers keep their text as written, double blank included; blanks are evened out when a
    // header is matched to a column. A plus sign inside quotes does not split the source. A field
    // with nothing after the equals sign has no parts, and ignore may come more than once.
    const std::vector<FieldSource> expected = {
        {Field::Surname, {SourcePart::header(QStringLiteral("Last  Name"))}, 7},
        {Field::Given,
         {SourcePart::header(QStringLiteral("First Name")),
          SourcePart::header(QStringLiteral("Middle Name"))},
         8},
        {Field::Book, {SourcePart::constant(QStringLiteral("1"))}, 9},
        {Field::Notes, {SourcePart::constant(QStringLiteral("a + b")), SourcePart::columnNumber(7)}, 10},
        {Field::Mother, {}, 11},
        {Field::Ignore, {SourcePart::columnNumber(2)}, 12},
        {Field::Ignore, {SourcePart::header(QStringLiteral("Secret"))}, 13},
    };
    EXPECT_EQ(p.fields, expected);
}

// A single character stands for itself, and a tab can also be named. "\\t" is the two characters
// backslash and t in the profile, while "\t" is a real tab, which must be recognised even though
// trimming the blanks would leave nothing of it.
TEST(Profile, DelimiterNames) {
    EXPECT_EQ(parseProfile(QStringLiteral("delimiter = tab")).profile.options.delimiter, '\t');
    EXPECT_EQ(parseProfile(QStringLiteral("delimiter = \\t")).profile.options.delimiter, '\t');
    EXPECT_EQ(parseProfile(QStringLiteral("delimiter =\t")).profile.options.delimiter, '\t');
    EXPECT_EQ(parseProfile(QStringLiteral("delimiter = |")).profile.options.delimiter, '|');
    EXPECT_EQ(parseProfile(QStringLiteral("delimiter = ,")).profile.options.delimiter, ',');
}

// Errors found from the profile text alone, before there is a file whose columns could be matched.
struct ErrorCase {
    const char* name;
    const char* text;
    // The message quotes the source as written, without escaping: the source "1 with its opening
    // quote appears as ""1".
    const char* message;
};

class ProfileErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ProfileErrors, NameTheLine) {
    const ProfileRead read = parseProfile(QString::fromUtf8(GetParam().text));
    // Has to stop the test, as front() on an empty list is undefined. Only the first error is
    // compared; a text may have more.
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(describe(read.errors.front()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileErrors,
    ::testing::Values(
        ErrorCase{"unknown_field", "surname = Name\nsurnme = Name",
                  "profile line 2: unknown field \"surnme\""},
        ErrorCase{"no_equals", "# c\nsurname Name", "profile line 2: not FIELD = SOURCE: \"surname Name\""},
        ErrorCase{"field_twice", "given = A\ngiven = B", "profile line 2: the field given is given twice"},
        ErrorCase{"unclosed_constant", "book = \"1", "profile line 1: cannot read the source \"\"1\""},
        ErrorCase{"lone_quote_in_constant", "book = \"1\"2\"",
                  "profile line 1: cannot read the source \"\"1\"2\"\""},
        ErrorCase{"empty_part", "given = A +  + B", "profile line 1: cannot read the source \"A +  + B\""},
        ErrorCase{"column_zero", "given = #0", "profile line 1: cannot read the source \"#0\""},
        ErrorCase{"bad_delimiter", "delimiter = ;;", "profile line 1: \";;\" is no value for delimiter"},
        ErrorCase{"bad_encoding", "encoding = latin-9",
                  "profile line 1: \"latin-9\" is no value for encoding"},
        ErrorCase{"bad_yes_no", "header = maybe", "profile line 1: \"maybe\" is no value for header"}),
    caseName<ErrorCase>);

// The text is already in the form profileText writes, with options first and single blanks around
// the equals sign, so it must come back unchanged.
TEST(Profile, WritesWhatItReads) {
    const QString text = QStringLiteral("delimiter = tab\n"
                                        "encoding = utf-8\n"
                                        "header = yes\n"
                                        "day-first = no\n"
                                        "surname = Last Name\n"
                                        "given = First + #3\n"
                                        "book = \"say \"\"1\"\" + 2\"\n"
                                        "mother =\n"
                                        "ignore = Death Key\n");
    const ProfileRead read = parseProfile(text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(profileText(read.profile), text);
    // Options are not fields, so index 2 is the book. Its doubled quotes are read as single ones
    // and are doubled again on writing.
    EXPECT_EQ(read.profile.fields[2].parts.front().text, QStringLiteral("say \"1\" + 2"));
}

// Both sides differ: the file has capitals and a double blank in one header, the profile extra
// blanks in the other. The kept column is labelled as the file spells it.
TEST(Plan, HeadersMatchWithoutCaseOrRunsOfBlanks) {
    const Imported imported = importText("LAST  NAME,First Name,Extra\nSmith,John,x\n",
                                         QStringLiteral("surname = last name\ngiven =  first   name \n"));
    EXPECT_TRUE(imported.profileErrors.empty());
    // Lists 23 columns with the notes at index 22; registerLine fills in the last one as empty.
    EXPECT_EQ(imported.reg, registerLine({"", "", "", "Smith", "John", "", "", "", "", "", "",        "",
                                          "", "", "", "",      "",     "", "", "", "", "", "Extra: x"}));
}

TEST(Plan, AHeaderTheFileLacksIsAnError) {
    const Imported imported = importText("Surname,Given\nSmith,John\n",
                                         QStringLiteral("surname = Surname\n\ngiven = Given Name\n"));
    EXPECT_EQ(imported.profileErrors,
              std::vector<std::string>{"profile line 3: no column is headed \"Given Name\""});
}

// The guess, worked out from the table of header names.
struct GuessCase {
    const char* name;
    // Often just a header line, as the names suffice. Data rows matter where a date is to be found
    // by its values or where there is no header.
    std::string csv;
    // In the order delimiter, encoding, header, day first. Those set are written at the top of the
    // guessed profile; the others are not mentioned.
    transcription::ReadingOptions options;
    // Fields follow the file's columns, not the register's. Columns left to the notes come last,
    // as comment lines that parseProfile skips.
    const char* profile;
};

class Guess : public ::testing::TestWithParam<GuessCase> {};

TEST_P(Guess, MapsTheHeadersItKnows) {
    // The options go to the reading, which splits the text by them, and again to the guess, which
    // writes them into the profile.
    const Transcription t(GetParam().csv, GetParam().options);
    const QString text = guessedProfileText(guessProfile(t, GetParam().options), t.columns());
    EXPECT_EQ(text.toStdString(), GetParam().profile);
    // What is printed reads back, and finds the same columns.
    const ProfileRead read = parseProfile(text);
    EXPECT_TRUE(read.ok()) << (read.ok() ? std::string() : describe(read.errors.front()));
    // Proves that each header named can be found again, even one changed on printing: a header
    // broken over two lines in its cell is printed on one.
    EXPECT_TRUE(makePlan(read.profile, t.columns(), t.encoding(), t.dayFirst()).ok());
}

// Every header of the export is known, so there are no lines for kept columns. Death Key is
// ignored rather than kept in the notes.
const char* const ExportProfile = "book = Book\n"
                                  "page = Page\n"
                                  "line = Line\n"
                                  "surname = Surname\n"
                                  "given = Given Names\n"
                                  "color = Color\n"
                                  "sex = Sex\n"
                                  "age = Age\n"
                                  "father = Father\n"
                                  "mother = Mother\n"
                                  "married = Married/Single\n"
                                  "birthplace = Place of Birth\n"
                                  "occupation = Occupation\n"
                                  "ignore = Death Key\n"
                                  "death-date = Date of Death\n"
                                  "death-place = Place of Death\n"
                                  "cause = Cause of Death\n"
                                  "duration = Duration of Illness\n"
                                  "interment-place = Place of Interment\n"
                                  "interment-date = Date of Interment\n"
                                  "record-date = Date of Record\n"
                                  "notes = Notes\n";

// A column headed Date is taken when at least four in five of its values read as dates: 3/4/1887,
// 1888, May 1890 and abt 1891 against one unknown is just enough. The first column that fits a
// field takes it. A second SURNAME is named #3, since its name would find the first column. A
// trailing colon and runs of blanks do not matter, but the hyphen in "Place-of Birth" does. A full
// name is used only when no surname or given column is there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Guess,
    ::testing::Values(
        GuessCase{
            "the_export",
            "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given Names\",\"Color\",\"Sex\",\"Age\",\"Father\","
            "\"Mother\",\"Married/Single\",\"Place of Birth\",\"Occupation\",\"Death Key\",\"Date of "
            "Death\",\"Place of Death\",\"Cause of Death\",\"Duration of Illness\",\"Place of "
            "Interment\",\"Date of Interment\",\"Date of Record\",\"Notes\"\r\n",
            {},
            ExportProfile},
        GuessCase{"a_society",
                  "Entry No.;Last Name;First Name;Middle Name;Died;Cemetery;Age at Death;Remarks;Mother's "
                  "Maiden Name\n",
                  {},
                  "line = Entry No.\n"
                  "surname = Last Name\n"
                  "given = First Name\n"
                  "death-date = Died\n"
                  "interment-place = Cemetery\n"
                  "age = Age at Death\n"
                  "notes = Remarks\n"
                  "mother = Mother's Maiden Name\n"
                  "# kept in notes: Middle Name\n"},
        GuessCase{"name_only_without_surname_or_given",
                  "Full Name,Sex,Parents\n",
                  {},
                  "name = Full Name\nsex = Sex\nparents = Parents\n"},
        GuessCase{
            "name_not_beside_a_surname", "Name,Surname\n", {}, "surname = Surname\n# kept in notes: Name\n"},
        GuessCase{"first_column_takes_the_field",
                  "Surname,Last Name\n",
                  {},
                  "surname = Surname\n# kept in notes: Last Name\n"},
        GuessCase{"a_header_twice_is_named_by_number",
                  "Surname,Age,SURNAME\n",
                  {},
                  "surname = Surname\nage = Age\n# kept in notes: #3\n"},
        GuessCase{"headers_wrapped_in_their_cells",
                  "\"Date of\nDeath\",\"Age\r\nat Death\",\"Church\rRecord\"\n",
                  {},
                  "death-date = Date of Death\nage = Age at Death\n# kept in notes: Church Record\n"},
        GuessCase{"punctuation_and_blanks",
                  " Date  of Death: ,Place-of Birth,No.\n",
                  {},
                  "death-date = Date  of Death:\nline = No.\n# kept in notes: Place-of Birth\n"},
        GuessCase{"parts_of_the_date",
                  "Month,Day,Year,Where Died\n",
                  {},
                  "death-month = Month\ndeath-day = Day\ndeath-year = Year\ndeath-place = Where Died\n"},
        GuessCase{"date_found_by_its_values",
                  "Surname,Line,Date,Burial\nA,10,3/4/1887,Jan 5 1887\nB,11,1888,x\nC,12,May 1890,\n"
                  "D,13,abt 1891,\nE,14,unknown,\n",
                  {},
                  "surname = Surname\nline = Line\ndeath-date = Date\n# kept in notes: Burial\n"},
        GuessCase{"no_date_below_four_in_five",
                  "Surname,Date\nA,1887\nB,1888\nC,?\nD,unknown\n",
                  {},
                  "surname = Surname\n# kept in notes: Date\n"},
        GuessCase{"no_header",
                  "Smith,12,Jan 5 1893\nJones,13,Feb 2 1893\n",
                  {std::nullopt, std::nullopt, false, {}},
                  "header = no\ndeath-date = #3\n# kept in notes: #1\n# kept in notes: #2\n"},
        GuessCase{"options_given_are_kept",
                  "Surname;Died\nSmith;4/3/1887\n",
                  {';', Encoding::Windows1252, std::nullopt, true},
                  "delimiter = ;\nencoding = windows-1252\nday-first = yes\nsurname = Surname\n"
                  "death-date = Died\n"}),
    caseName<GuessCase>);

} // namespace
