// Rows made register lines: which column fills which field, the combined fields, constants, the
// columns kept in the notes or left out, and the report. Expected lines are worked out from the rules.
#include "CaseName.h"
#include "ImportHelper.h"

#include <gtest/gtest.h>

using namespace transcription;

namespace {

// The register line with the fields given by their column number.
std::string line(std::initializer_list<std::pair<int, std::string>> fields) {
    // Columns count from 0, so 3 is the surname and 22 the notes. A column not given stays an
    // empty string and is still written as an empty quoted field: {{3, "Smith"}} gives three empty
    // fields, Smith, then twenty more empty ones.
    std::vector<std::string> columns(24);
    // The number indexes the vector unchecked, so it must lie in 0 to 23. A column given twice
    // keeps the later text.
    for (const auto& [k, text] : fields)
        columns[static_cast<std::size_t>(k)] = text;
    // The line ends in CR LF, so the expected register of several rows is simply their lines
    // joined with +.
    return registerLine(columns);
}

// A case is a transcription and a profile going in, and the exact register bytes and report lines
// coming out.
struct ConversionCase {
    const char* name;
    // Raw bytes, with UTF-8 spelled out in escapes. A literal is broken in two where a hex digit
    // follows an escape: written in one piece, \xB3 and the d after it would be read as the single
    // escape \xB3d.
    std::string csv;
    // Must not be empty: importText would then guess a profile from the headers, and the case
    // would test the guess instead of its own rules.
    const char* profile;
    // Windows-1252 bytes, not UTF-8. A character the code page lacks is still written, as a plain
    // letter or a question mark: \xC5\x81 becomes L and the three bytes \xE6\x9D\x8E become one
    // "?", while \xC3\xB3 has a place there and becomes \xF3.
    std::string reg;
    // Row numbers count the header as row 1, so the first data row is row 2. Problems of one row
    // follow the register's columns, not the profile's lines. A problem does not drop the row: a
    // date not read goes whole into column 13, and over-long text is written uncut.
    std::vector<std::string> report;
};

// Holds no state: importText builds all it needs from the case, so cases can be added or reordered
// freely.
class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheRegisterAndTheReport) {
    // No reading options are passed, so the delimiter, encoding and day order come from the
    // profile or are found in the text.
    const Imported imported = importText(GetParam().csv, QString::fromUtf8(GetParam().profile));
    // importText goes on after a profile error, so a mistyped profile would otherwise show up just
    // as a puzzling difference in the register.
    EXPECT_TRUE(imported.profileErrors.empty());
    EXPECT_EQ(imported.reg, GetParam().reg);
    // Compares number, order and wording of the lines, so an empty list in a case demands that
    // nothing was reported.
    EXPECT_EQ(imported.report, GetParam().report);
}

// A column the profile does not name is added to the notes as "header: cell", joined with "; ".
// Without a header it goes by its number from 1, so the cells x, y, z under "Surname,,C" give "#2:
// x; C: y; #4: z". Empty cells add nothing, and joined sources skip them without leaving a double
// blank. A field's own column wins over a combined one unless its cell is empty: "John Smith"
// beside Jack gives Jack, beside nothing John. gtest needs the case names unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Conversion,
    ::testing::Values(
        ConversionCase{"constants_kept_and_left_out",
                       "Surname,Given,Remarks,Extra,Secret,Empty\nSmith,John,sick,x1,hidden,\n",
                       "book = \"1\"\npage = \" 012 \"\nsurname = Surname\ngiven = Given\nnotes = Remarks\n"
                       "ignore = Secret\n",
                       line({{0, "1"}, {1, "012"}, {3, "Smith"}, {4, "John"}, {22, "sick; Extra: x1"}}),
                       {}},
        ConversionCase{"kept_columns_after_empty_notes",
                       "Surname,Notes,A,B\nSmith,,a1,b1\n",
                       "surname = Surname\nnotes = Notes\n",
                       line({{3, "Smith"}, {22, "A: a1; B: b1"}}),
                       {}},
        ConversionCase{"a_column_without_header_and_cells_beyond_the_header",
                       "Surname,,C\nSmith,x,y,z\n",
                       "surname = Surname\n",
                       line({{3, "Smith"}, {22, "#2: x; C: y; #4: z"}}),
                       {}},
        ConversionCase{"joined_sources",
                       "First,Middle,Last\nJohn,,Smith\nMary,Ann,Jones\n",
                       "given = First + Middle\nsurname = Last\nnotes = \"from the\" + Middle + \"index\"\n",
                       line({{3, "Smith"}, {4, "John"}, {22, "from the index"}}) +
                           line({{3, "Jones"}, {4, "Mary Ann"}, {22, "from the Ann index"}}),
                       {}},
        ConversionCase{"a_field_without_source_stays_empty",
                       "Father,Mother\nJohn Smith,Mary\n",
                       "father = Father\nmother =\n",
                       line({{8, "John Smith"}, {22, "Mother: Mary"}}),
                       {}},
        ConversionCase{"name",
                       "Name\n\"Smith, John Henry\"\nJohn Van Dyke\nSmith\n",
                       "name = Name\n",
                       line({{3, "Smith"}, {4, "John Henry"}}) + line({{3, "Van Dyke"}, {4, "John"}}) +
                           line({{3, "Smith"}}),
                       {}},
        ConversionCase{"name_beside_its_own_fields",
                       "Name,Given\nJohn Smith,Jack\nJohn Smith,\n",
                       "name = Name\ngiven = Given\n",
                       line({{3, "Smith"}, {4, "Jack"}}) + line({{3, "Smith"}, {4, "John"}}),
                       {}},
        ConversionCase{"death_date",
                       "Died\n3/4/1887\nJan 5 1893\n\"Jan 5, 1893\"\n--- 5 1903\nabt 1890\n",
                       "death-date = Died\n",
                       line({{13, "Mar"}, {14, "4"}, {15, "1887"}}) +
                           line({{13, "Jan"}, {14, "5"}, {15, "1893"}}) +
                           line({{13, "Jan"}, {14, "5"}, {15, "1893"}}) +
                           line({{13, "---"}, {14, "5"}, {15, "1903"}}) + line({{15, "1890?"}}),
                       {}},
        ConversionCase{"death_date_day_first",
                       "Died\n3/4/1887\n",
                       "death-date = Died\nday-first = yes\n",
                       line({{13, "Apr"}, {14, "3"}, {15, "1887"}}),
                       {}},
        ConversionCase{"death_date_not_read",
                       "Died\nThanksgiving 1900\n",
                       "death-date = Died\n",
                       line({{13, "Thanksgiving 1900"}}),
                       {"row 2: death-date: date not read: \"Thanksgiving 1900\""}},
        ConversionCase{"death_date_and_its_year",
                       "Died,Year\nJan 5,1893\n",
                       "death-date = Died\ndeath-year = Year\n",
                       line({{13, "Jan 5"}, {15, "1893"}}),
                       {"row 2: death-date: date not read: \"Jan 5\""}},
        ConversionCase{"parents",
                       "Parents\nJohn Smith and Mary Jones\nJohn & Mary Smith\n\"Smith, John, Jr. & Mary\"\n",
                       "parents = Parents\n",
                       line({{8, "John Smith"}, {9, "Mary Jones"}}) +
                           line({{8, "John Smith"}, {9, "Mary Smith"}}) +
                           line({{8, "John Smith Jr."}, {9, "Mary Smith"}}),
                       {}},
        ConversionCase{"parents_surname_first",
                       "Father,Mother\n\"Smith, John, Jr.\",\"Jones, Mary\"\n",
                       "father = Father\nmother = Mother\n",
                       line({{8, "John Smith Jr."}, {9, "Mary Jones"}}),
                       {}},
        ConversionCase{"not_in_windows_1252",
                       "Surname,Given,Place,Other\n\xC5\x81ukasiewicz,J\xC3\xB3zef,\xC5\x81\xC3\xB3"
                       "d\xC5\xBA,\xE6\x9D\x8E\n",
                       "surname = Surname\ngiven = Given\ndeath-place = Place\n",
                       line({{3, "Lukasiewicz"},
                             {4, "J\xF3zef"},
                             {16, "L\xF3"
                                  "dz"},
                             {22, "Other: ?"}}),
                       {"row 2: surname: not in Windows-1252: \"\xC5\x81ukasiewicz\"",
                        "row 2: death-place: not in Windows-1252: \"\xC5\x81\xC3\xB3"
                        "d\xC5\xBA\"",
                        "row 2: notes: not in Windows-1252: \"\xE6\x9D\x8E\""}},
        ConversionCase{"not_in_windows_1252_in_a_combined_field",
                       "Name\n\xC5\x81ukasz Nowak\n",
                       "name = Name\n",
                       line({{3, "Nowak"}, {4, "Lukasz"}}),
                       {"row 2: name: not in Windows-1252: \"\xC5\x81ukasz Nowak\""}},
        ConversionCase{"over_long",
                       "Book,Surname,Sex,Notes\n12,SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS,Male,\n",
                       "book = Book\nsurname = Surname\nsex = Sex\nnotes = Notes\n",
                       line({{0, "12"}, {3, "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS"}, {6, "Male"}}),
                       {"row 2: book: longer than the field (cut when read)",
                        "row 2: surname: longer than the field (cut when read)",
                        "row 2: sex: longer than the field (cut when read)"}},
        // The notes hold 48 characters; the kept column makes these 51.
        ConversionCase{"over_long_with_kept_columns",
                       "Notes,X\n123456789012345678901234567890123456789012345,1\n",
                       "notes = Notes\n",
                       line({{22, "123456789012345678901234567890123456789012345; X: 1"}}),
                       {"row 2: notes: longer than the field (cut when read)"}},
        // The viewer writes the father surname first, with a comma: 70 characters written become 71.
        ConversionCase{"over_long_once_the_viewer_rewrites_the_parent",
                       "Father\nJohn " + std::string(65, 'a') + "\nJohn " + std::string(64, 'a') + "\n",
                       "father = Father\n",
                       line({{8, "John " + std::string(65, 'a')}}) +
                           line({{8, "John " + std::string(64, 'a')}}),
                       {"row 2: father: longer than the field (cut when read)"}},
        ConversionCase{"over_long_date",
                       "Died\nSeptember 29 18931893189318931893\n",
                       "death-date = Died\n",
                       line({{13, "September"}, {14, "29"}, {15, "18931893189318931893"}}),
                       {"row 2: death-date: longer than the field (cut when read)"}},
        // Several problems of a row in the order of the register's columns.
        ConversionCase{"problems_in_column_order",
                       "Notes,Sex,Died,Surname\n\xC3\x9F\xC5\x82,Male,never,\xC5\x81\n",
                       "notes = Notes\nsex = Sex\ndeath-date = Died\nsurname = Surname\n",
                       line({{3, "L"}, {6, "Male"}, {13, "never"}, {22, "\xDFl"}}),
                       {"row 2: surname: not in Windows-1252: \"\xC5\x81\"",
                        "row 2: sex: longer than the field (cut when read)",
                        "row 2: death-date: date not read: \"never\"",
                        "row 2: notes: not in Windows-1252: \"\xC3\x9F\xC5\x82\""}}),
    caseName<ConversionCase>);

// The byte \xFC cannot occur in UTF-8, so the text has to be taken as Windows-1252 although no
// encoding is given. The byte \x81 has no character in that code page; it must still pass through
// unchanged and unreported.
TEST(Conversion, WindowsCodePageInputKeepsItsBytes) {
    const std::string csv = "Surname,Given\nM\xFCller,Jos\xE9\x81\n";
    // With no profile given, the guess maps the headers Surname and Given to columns 3 and 4.
    const Imported imported = importText(csv);
    EXPECT_EQ(imported.reg, line({{3, "M\xFCller"}, {4, "Jos\xE9\x81"}}));
    EXPECT_TRUE(imported.report.empty());
}

// The loop leaves the delimiter to be found. The last check gives ";" although the header also
// holds a comma: the header splits into "Surname" and "Given,Age", the quoted "Smith;x" stays one
// cell, and "Given,Age", which the guess does not know, is kept in the notes with its cell
// "John,48".
TEST(Conversion, EachDelimiterGivesTheSameRegister) {
    const std::string expected = line({{3, "Smith"}, {4, "John"}, {7, "48"}});
    for (const char* csv : {"Surname,Given,Age\nSmith,John,48\n", "Surname;Given;Age\nSmith;John;48\n",
                            "Surname\tGiven\tAge\nSmith\tJohn\t48\n", "Surname|Given|Age\nSmith|John|48\n"})
        EXPECT_EQ(importText(csv).reg, expected) << csv;
    // A delimiter given wins over the one found.
    EXPECT_EQ(importText("Surname;Given,Age\n\"Smith;x\";John,48\n", {}, {';', {}, {}, {}}).reg,
              line({{3, "Smith;x"}, {22, "Given,Age: John,48"}}));
}

} // namespace
