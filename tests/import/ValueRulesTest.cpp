// The value rules: dates of death, the combined name and parents fields, parents written for the
// viewer's rewrite, and characters the code page lacks.
#include "CaseName.h"
#include "DateReading.h"
#include "Import.h"
#include "NameRules.h"
#include "RegisterBytes.h"
#include "TextRoutines.h"

#include <gtest/gtest.h>

using namespace transcription;

namespace {

// When read is false, the whole text is expected in month, with day and year empty, so that
// nothing written in the sheet is lost.
struct DateCase {
    const char* name;
    const char* text;
    // Matters just for dates in numbers with the year last: 3/4/1887 is Mar 4 without it and Apr 3
    // with it, while 1887-03-04 is Mar 4 either way.
    bool dayFirst;
    const char* month;
    const char* day;
    const char* year;
    bool read;
};

class DeathDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(DeathDates, AreReadIntoMonthDayAndYear) {
    const DateCase& c = GetParam();
    const DeathDate d = readDeathDate(c.text, c.dayFirst);
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.day, c.day);
    EXPECT_EQ(d.year, c.year);
    // Checked apart from the parts, because an empty text gives three empty parts and still counts
    // as read.
    EXPECT_EQ(d.read, c.read);
}

// Splitting is at each single blank: "Jan  1893" has three parts with an empty day and stays as
// written, while "Mar  5 1893" has four and is read as a date. Texts that open with a day or a
// qualifier, such as "5 Jan 1893" or "About Jan 1890", are not taken as written although they have
// three parts. Read dates get a short month and lose leading zeros, 03/04/1887 giving Mar and 4. A
// dash can separate or stand for an unknown digit, as both do in 3-4-189-. A qualifier adds one
// question mark to the year, and none if it has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeathDates,
    ::testing::Values(
        // Three parts, the last with a digit, dashes or question marks: as written.
        DateCase{"three_parts", "Jan 5 1893", false, "Jan", "5", "1893", true},
        DateCase{"three_parts_month_unknown", "--- 5 1903", false, "---", "5", "1903", true},
        DateCase{"three_parts_day_empty", "Jan  1893", false, "Jan", "", "1893", true},
        DateCase{"three_parts_long_month_as_written", "january 5 1893", false, "january", "5", "1893", true},
        DateCase{"three_parts_ordinal_as_written", "Sept 3rd 1905", false, "Sept", "3rd", "1905", true},
        DateCase{"three_parts_year_unknown", "Jan 5 ?", false, "Jan", "5", "?", true},
        DateCase{"three_parts_year_dashes", "--- --- ----", false, "---", "---", "----", true},
        DateCase{"three_parts_uncertain_year", "Jan 5 1893?", false, "Jan", "5", "1893?", true},
        DateCase{"three_parts_thanksgiving", "Nov Thanksgiving 1893", false, "Nov", "Thanksgiving", "1893",
                 true},
        DateCase{"three_parts_day_out_of_range", "Jan 32 1893", false, "Jan", "32", "1893", true},
        DateCase{"trimmed_first", " \tJan 5 1893 ", false, "Jan", "5", "1893", true},
        // Read as dates.
        DateCase{"m_d_y", "3/4/1887", false, "Mar", "4", "1887", true},
        DateCase{"m_d_y_leading_zeros", "03/04/1887", false, "Mar", "4", "1887", true},
        DateCase{"m_d_y_dashes", "12-25-1890", false, "Dec", "25", "1890", true},
        DateCase{"m_d_y_dots", "3.4.1887", false, "Mar", "4", "1887", true},
        DateCase{"m_d_y_two_digit_year", "3/4/87", false, "Mar", "4", "87", true},
        DateCase{"m_d_y_unknown_digits", "3/4/18??", false, "Mar", "4", "18??", true},
        DateCase{"m_d_y_unknown_digit_dash", "3-4-189-", false, "Mar", "4", "189-", true},
        DateCase{"d_m_y_day_first", "3/4/1887", true, "Apr", "3", "1887", true},
        DateCase{"d_m_y_day_first_dots", "25.12.1890", true, "Dec", "25", "1890", true},
        DateCase{"day_first_needs_the_option", "25/12/1890", false, "25/12/1890", "", "", false},
        DateCase{"y_m_d", "1887-03-04", false, "Mar", "4", "1887", true},
        DateCase{"y_m_d_day_first_alike", "1887-03-04", true, "Mar", "4", "1887", true},
        DateCase{"d_mon_y", "5 Jan 1893", false, "Jan", "5", "1893", true},
        DateCase{"d_month_y", "5 January 1893", false, "Jan", "5", "1893", true},
        DateCase{"d_mon_dot_y", "15 Sept. 1901", false, "Sep", "15", "1901", true},
        DateCase{"mon_d_y_two_blanks", "Mar  5 1893", false, "Mar", "5", "1893", true},
        DateCase{"mon_d_comma_y", "Jan 5, 1893", false, "Jan", "5", "1893", true},
        DateCase{"month_d_comma_y", "January 5, 1893", false, "Jan", "5", "1893", true},
        DateCase{"mon_dot_d_comma_y", "Feb. 28, 1899", false, "Feb", "28", "1899", true},
        DateCase{"month_any_case", "AUGUST 9, 1893", false, "Aug", "9", "1893", true},
        DateCase{"mon_y", "Jan 1893", false, "Jan", "", "1893", true},
        DateCase{"month_y", "September 1893", false, "Sep", "", "1893", true},
        DateCase{"sept_y", "sept 1893", false, "Sep", "", "1893", true},
        DateCase{"y", "1893", false, "", "", "1893", true},
        DateCase{"y_unknown_digits", "18??", false, "", "", "18??", true},
        DateCase{"y_unknown_last_digit", "189-", false, "", "", "189-", true},
        DateCase{"mon_y_unknown_digit", "Jan 189-", false, "Jan", "", "189-", true},
        DateCase{"y_uncertain", "1893?", false, "", "", "1893?", true},
        DateCase{"abt", "abt 1890", false, "", "", "1890?", true},
        DateCase{"about_mon_y", "About Jan 1890", false, "Jan", "", "1890?", true},
        DateCase{"abt_register_date", "abt Jan 5 1893", false, "Jan", "5", "1893?", true},
        DateCase{"c_dot", "c. 1890", false, "", "", "1890?", true},
        DateCase{"c_dot_without_blank", "c.1890", false, "", "", "1890?", true},
        DateCase{"ca_dot", "ca. 1890", false, "", "", "1890?", true},
        DateCase{"circa_m_d_y", "circa 3/4/1887", false, "Mar", "4", "1887?", true},
        DateCase{"abt_uncertain_year_once", "abt 1890?", false, "", "", "1890?", true},
        DateCase{"empty", "", false, "", "", "", true},
        // Not read: whole into the month.
        DateCase{"thanksgiving_and_year", "Thanksgiving 1900", false, "Thanksgiving 1900", "", "", false},
        DateCase{"month_out_of_range", "13/4/1887", false, "13/4/1887", "", "", false},
        DateCase{"three_digit_year", "Jan 893", false, "Jan 893", "", "", false},
        DateCase{"missing_year", "Feb 2", false, "Feb 2", "", "", false},
        DateCase{"words", "unknown", false, "unknown", "", "", false},
        DateCase{"four_parts", "Nov Thanksgiving Day 1913", false, "Nov Thanksgiving Day 1913", "", "",
                 false},
        DateCase{"qualifier_alone", "abt", false, "abt", "", "", false}),
    caseName<DateCase>);

// Stricter than reading a date, since the question here is whether a column holds dates at all and
// not how to save a value.
struct LooksCase {
    const char* name;
    const char* text;
    bool date;
};

class LooksLikeDate : public ::testing::TestWithParam<LooksCase> {};

TEST_P(LooksLikeDate, ForTheGuess) { EXPECT_EQ(looksLikeDate(GetParam().text, false), GetParam().date); }

// "Oak Grove 3" has three parts and a digit in the last, so that shape alone must not be enough
// for a date. A year needs its four places: 1893 passes, while 12 and 012 do not. An empty text,
// though it reads without a problem, is no sign of a date.
INSTANTIATE_TEST_SUITE_P(
    Cases, LooksLikeDate,
    ::testing::Values(LooksCase{"register_date", "Jan 5 1893", true},
                      LooksCase{"month_unknown", "--- 5 1903", true}, LooksCase{"numeric", "3/4/1887", true},
                      LooksCase{"year", "1893", true},
                      LooksCase{"two_digits_are_a_line_or_an_age", "12", false},
                      LooksCase{"page", "012", false}, LooksCase{"place_with_a_number", "Oak Grove 3", false},
                      LooksCase{"duration", "3 days", false}, LooksCase{"empty", "", false}),
    caseName<LooksCase>);

// Both parts are expected without blanks at their ends; a part that is missing is an empty string.
struct NameCase {
    const char* name;
    const char* text;
    const char* surname;
    const char* given;
};

class Names : public ::testing::TestWithParam<NameCase> {};

TEST_P(Names, SplitIntoSurnameAndGiven) {
    const PersonName n = splitName(GetParam().text);
    EXPECT_EQ(n.surname, GetParam().surname);
    EXPECT_EQ(n.given, GetParam().given);
}

// With a comma, the first one divides, and later ones stay in the given names: "John, Jr." is kept
// whole. Without one, the last word is the surname and takes in the particles before it, going
// backwards: Fontaine, then la, then de. Particles are compared as whole words, in either case, so
// Devon is not split for beginning like "de". A name used up by its surname, such as "Van Dyke",
// leaves the given names empty. The blanks between the two parts go, but those inside the given
// names stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, Names,
    ::testing::Values(
        NameCase{"surname_first", "Smith, John Henry", "Smith", "John Henry"},
        NameCase{"surname_first_without_blank", "Smith,John", "Smith", "John"},
        NameCase{"surname_first_the_first_comma", "Smith, John, Jr.", "Smith", "John, Jr."},
        NameCase{"last_word", "John Henry Smith", "Smith", "John Henry"},
        NameCase{"van", "John Van Dyke", "Van Dyke", "John"},
        NameCase{"von_lower_case", "Otto von Bismarck", "von Bismarck", "Otto"},
        NameCase{"two_particles", "Jean de la Fontaine", "de la Fontaine", "Jean"},
        NameCase{"del", "Maria del Rio", "del Rio", "Maria"},
        NameCase{"le", "Anne Le Blanc", "Le Blanc", "Anne"}, NameCase{"mc", "Mary Mc Kay", "Mc Kay", "Mary"},
        NameCase{"mac", "Ian Mac Leod", "Mac Leod", "Ian"},
        NameCase{"o_apostrophe", "Patrick O' Brien", "O' Brien", "Patrick"},
        NameCase{"st_dot", "John St. John", "St. John", "John"},
        NameCase{"st", "Mary St Clair", "St Clair", "Mary"}, NameCase{"one_word", "Smith", "Smith", ""},
        NameCase{"particle_and_surname_only", "Van Dyke", "Van Dyke", ""},
        NameCase{"inner_blanks_stay", "John  Henry   Smith", "Smith", "John  Henry"},
        NameCase{"not_a_particle", "Mary Devon Smith", "Smith", "Mary Devon"}, NameCase{"empty", "", "", ""}),
    caseName<NameCase>);

// Either parent may be written without a surname in the text; the expected values show it filled
// in from the other one.
struct ParentsCase {
    const char* name;
    const char* text;
    const char* father;
    const char* mother;
};

class ParentsSplit : public ::testing::TestWithParam<ParentsCase> {};

TEST_P(ParentsSplit, IntoFatherAndMother) {
    const Parents p = splitParents(GetParam().text);
    EXPECT_EQ(p.father, GetParam().father);
    EXPECT_EQ(p.mother, GetParam().mother);
}

// The first "and" or "&" standing as a word divides, in any case of letters; the letters inside
// Anderson do not, and a second "and" stays with the mother. A parent of one word borrows the
// other's surname: "John & Mary Smith" gives John Smith, and "John Smith & Mary" gives Mary Smith.
// The surname borrowed is the one before a comma if there is one, takes its particle along and is
// never the "Jr." at the end. With one word on each side there is nothing to borrow, and both stay
// as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParentsSplit,
    ::testing::Values(
        ParentsCase{"and", "John Smith and Mary Jones", "John Smith", "Mary Jones"},
        ParentsCase{"ampersand_father_takes_the_surname", "John & Mary Smith", "John Smith", "Mary Smith"},
        ParentsCase{"mother_takes_the_surname", "John Smith & Mary", "John Smith", "Mary Smith"},
        ParentsCase{"particle_surname", "John Van Dyke and Mary", "John Van Dyke", "Mary Van Dyke"},
        ParentsCase{"surname_first_father", "Smith, John and Mary", "Smith, John", "Mary Smith"},
        ParentsCase{"suffix_passed_over", "John Smith Jr. and Mary", "John Smith Jr.", "Mary Smith"},
        ParentsCase{"and_in_capitals", "John AND Mary Smith", "John Smith", "Mary Smith"},
        ParentsCase{"the_first_split", "John Smith and Mary and Sue", "John Smith", "Mary and Sue"},
        ParentsCase{"father_alone", "John Smith", "John Smith", ""},
        ParentsCase{"and_inside_a_name", "Anderson", "Anderson", ""},
        ParentsCase{"both_one_word", "John & Mary", "John", "Mary"}),
    caseName<ParentsCase>);

// The written form is not yet what the viewer stores: the viewer rewrites a parent's name when it
// reads it, and this is the text that has to go in for the right name to come out.
struct ParentCase {
    const char* name;
    const char* text;
    const char* written;
};

class ParentWritten : public ::testing::TestWithParam<ParentCase> {};

TEST_P(ParentWritten, ForTheViewersRewrite) {
    EXPECT_EQ(parentForRegister(GetParam().text), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParentWritten,
    ::testing::Values(ParentCase{"surname_first", "Smith, John", "John Smith"},
                      ParentCase{"with_suffix", "Smith, John, Jr.", "John Smith Jr."},
                      ParentCase{"senior", "Smith, John, Sr", "John Smith Sr"},
                      ParentCase{"van", "Van Dyke, John", "John Van Dyke"},
                      ParentCase{"surname_alone", "Smith,", "Smith"},
                      ParentCase{"surname_and_suffix", "Smith, , Jr.", "Smith Jr."},
                      ParentCase{"given_names_holding_a_comma", "Henry, Smith, John", "Smith, John Henry"},
                      ParentCase{"no_comma_as_written", "John Smith", "John Smith"},
                      ParentCase{"see_page_as_written", "See page 12, line 3", "See page 12, line 3"},
                      ParentCase{"trimmed", "  Smith ,  John  ", "John Smith"}),
    caseName<ParentCase>);

// What the viewer makes of a parent, written back by the import, is what the viewer makes again.
TEST(ParentWritten, GivesBackWhatTheViewerStored) {
    // The list mixes names with and without commas, suffixes, particles, single words, doubled
    // blanks and remarks such as "Not given", since each of them may already stand in a register
    // that is imported again. The name with the byte F6 is split in two literals because the d and
    // e after it would count as hex digits.
    for (const char* name : {"John Smith",
                             "John Henry Smith",
                             "John Smith Jr.",
                             "John Smith, Sr.",
                             "John Van Dyke",
                             "John Van Dyke Jr.",
                             "Smith",
                             "Smith Jr.",
                             "John  Smith",
                             "Smith, John Henry",
                             "Mary Ann O'Brien",
                             "W. H. Jones",
                             "Unknown",
                             "unknown",
                             "Not given",
                             "See page 12",
                             "See page 12, line 3",
                             "Schr\xF6"
                             "der, Margarethe",
                             "John Jr. Smith",
                             "Van Dyke"}) {
        // One pass through the viewer's rewrite gives the name as a register would hold it. That
        // form is the starting point, not the name in the list.
        const std::string stored = text::TrimBoth(NormalizeParentName(name));
        // The stored form is written by the import and rewritten once more, and must come out
        // unchanged, or a name would drift with each export and import. Both sides are trimmed, so
        // blanks at the ends do not count as a difference.
        EXPECT_EQ(text::TrimBoth(NormalizeParentName(parentForRegister(stored))), stored) << name;
    }
}

struct BytesCase {
    const char* name;
    // Most of these are letters typed straight into the source, so the compiler has to take and
    // keep the literals as UTF-8. Read in another character set, the cases would test other bytes.
    const char* utf8;
    const char* bytes;
    // False as soon as one character had to be replaced, even if the others went over unchanged.
    bool exact;
};

class LettersTheCodePageLacks : public ::testing::TestWithParam<BytesCase> {};

TEST_P(LettersTheCodePageLacks, AreWrittenAsTheFoldingsLettersOrQuestionMarks) {
    RegisterBytes convert;
    std::string out;
    // The call adds to the end of the string it is given, so out starts empty and is compared
    // after the call.
    EXPECT_EQ(convert.append(out, GetParam().utf8, Encoding::Utf8), GetParam().exact);
    EXPECT_EQ(out, GetParam().bytes);
}

// Characters the code page has keep their byte, and the rest are folded one by one: in "Dvořák"
// the ř becomes r while the á stays E1, and the result is not exact. One character may give two
// letters, such as "fi" or "SS". What has no folding gives one question mark for the character,
// not one for each of its bytes, so the emoji's four bytes make a single mark. An e followed by a
// combining accent is joined to é first and counts as exact, as do line breaks turned into blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, LettersTheCodePageLacks,
    ::testing::Values(BytesCase{"in_the_code_page", "Peña Müller Œhler €",
                                "Pe\xF1"
                                "a M\xFCller \x8Chler \x80",
                                true},
                      BytesCase{"the_five_undefined_bytes", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
                                "\x81\x8D\x8F\x90\x9D", true},
                      BytesCase{"l_with_stroke_keeps_its_case", "Łukasz łódź",
                                "Lukasz l\xF3"
                                "dz",
                                false},
                      BytesCase{"d_with_stroke", "Đorđe", "Dorde", false},
                      BytesCase{"dotless_and_dotted_i", "ı İ", "i I", false},
                      BytesCase{"double_acute", "Ő ő", "O o", false},
                      BytesCase{"caron", "Dvořák", "Dvor\xE1k", false},
                      BytesCase{"ligature", "ﬁnn", "finn", false},
                      BytesCase{"title_case_digraph", "ǅ Ǆ", "Dz DZ", false},
                      BytesCase{"capital_sharp_s", "ẞ", "SS", false},
                      BytesCase{"decomposed_accent_is_composed", "Jose\xCC\x81", "Jos\xE9", true},
                      BytesCase{"greek", "Ωmega", "?mega", false}, BytesCase{"chinese", "李", "?", false},
                      BytesCase{"outside_the_basic_plane", "a😀b", "a?b", false},
                      BytesCase{"line_breaks", "a\r\nb\nc\rd", "a b c d", true}),
    caseName<BytesCase>);

TEST(LettersTheCodePageLacks, NulAndBreaksInWindows1252) {
    RegisterBytes convert;
    std::string out;
    // The length is given because the text holds a zero byte: a, CR, LF, b, zero and E9 make six.
    // Without it the string would end after the b and the last two bytes would go untested.
    EXPECT_TRUE(convert.append(out, std::string("a\r\nb\0\xE9", 6), Encoding::Windows1252));
    // CR LF has become one blank, the zero byte is dropped without a mark in its place, and E9 is
    // copied as it is. Neither change makes the result count as inexact.
    EXPECT_EQ(out, "a b\xE9");
}

} // namespace
