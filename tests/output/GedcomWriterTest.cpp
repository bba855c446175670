/*
 * Runs the GEDCOM export over records built in memory and compares its bytes with text worked out
 * by hand. A test fills Records with field values, exportOf passes them to the writer through a
 * callback and gathers what the sink receives in one string, and linesFrom cuts out the part to
 * compare with a text built by crlf. Exports with a fixed date keep the expected text independent
 * of the day of the run. The tests of the export date work through the environment variable
 * SOURCE_DATE_EPOCH instead, which the whole process shares, so their fixture clears it after each
 * test.
 */
#include "GedcomWriter.h"
#include "GedcomFile.h"
#include "GedcomValues.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The fields a record sets; every other field is empty.
using FieldValues = std::vector<std::pair<Field, std::string>>;

// Holds the field texts of the records under test, one row of FieldCount strings per record. The
// export reads it through a reference while it runs, so it must outlive the call and must not grow
// meanwhile.
struct Records {
    std::vector<std::vector<std::string>> texts;

    // Spreads a short list of pairs over a full row: the number of the Field is the index, fields
    // not named stay empty, and a field named twice keeps the later value.
    void add(const FieldValues& values) {
        std::vector<std::string> fields(FieldCount);
        for (const auto& [field, bytes] : values)
            fields[static_cast<std::size_t>(field)] = bytes;
        texts.push_back(std::move(fields));
    }
    // Gives row i in the form the writer asks for; i must be below texts.size(), as nothing checks
    // it. It changes nothing, so calls from several threads do not disturb each other as long as
    // no add runs at the same time.
    RecordFields at(std::size_t i) const {
        RecordFields r;
        for (std::size_t f = 0; f < FieldCount; ++f)
            r[f] = texts[i][f];
        return r;
    }
};

// The day gives the header's "9 MAR 2024", and its year is the limit past which a year of death is
// not believed, as with 8364 further down. No research note is set, which lets the writer work on
// several threads.
const gedcom::ExportInfo Info{"Obitra.mrv", {2024, 3, 9}};

// Runs a whole export into one string. The check is an EXPECT because an ASSERT can't be used in a
// function that returns a value; after a failure the text gathered so far still goes back to the
// caller.
std::string exportOf(const Records& records, const gedcom::ExportInfo& info = Info) {
    std::string text;
    const bool ok = gedcom::writeGedcom(
        records.texts.size(), [&records](std::size_t i) { return records.at(i); }, info,
        [&text](std::string_view line) {
            // Appending copies the bytes, so the result does not depend on the view after this
            // call; returning true asks the writer to go on.
            text.append(line);
            return true;
        });
    EXPECT_TRUE(ok);
    return text;
}

// The lines from the one that is `first` to the one before the next level-0 line (or to the end when
// toTheEnd), each followed by CR LF.
std::string linesFrom(const std::string& text, const std::string& first, bool toTheEnd = false) {
    // The CR LF belongs to the search, so that a line which merely begins with the wanted text is
    // not taken for it.
    const std::size_t start = text.find(first + "\r\n");
    // A line that is not there yields a text no expectation equals, so the failed comparison shows
    // which line was sought.
    if (start == std::string::npos)
        return "(no line " + first + ")";
    if (toTheEnd)
        return text.substr(start);
    // Finds the line break in front of the next level-0 line and adds 2 to keep that break. In "0
    // A", "1 B", "0 C" the break before "0 C" is at 8, so 10 characters are returned, the first
    // two lines with their ends. A person always has such a line after it, since the file closes
    // with "0 TRLR".
    const std::size_t end = text.find("\r\n0 ", start);
    return text.substr(start, end + 2 - start);
}

// Ends each line with CR LF, the last one too, so the result can be compared directly with what
// linesFrom returns.
std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* line : lines)
        s += std::string(line) + "\r\n";
    return s;
}

// Fixes the frame that surrounds the persons. The version comes from the macro MRV_VERSION, joined
// to the literal at compile time, so the expectation follows the version of the build.
TEST(GedcomWriter, AnEmptyListIsHeaderSubmitterSourceAndTrailer) {
    const std::string expected = crlf(
        {"0 HEAD", "1 SOUR mrv-viewer", "2 VERS " MRV_VERSION, "2 NAME Tolvane County Death Records viewer",
         "1 DATE 9 MAR 2024", "1 SUBM @U1@", "1 GEDC", "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED",
         "1 CHAR UTF-8", "0 @U1@ SUBM", "1 NAME Tolvane County Death Records viewer", "0 @S1@ SOUR",
         "1 TITL Tolvane County Death Records - Brenholm", "1 AUTH Tolvane County",
         "1 PUBL Tolvane County Death Records - Brenholm, transcribed register Obitra.mrv", "0 TRLR"});
    EXPECT_EQ(exportOf({}), expected);
    // Without a register name the source record names the register by its title alone.
    const std::string unnamed = exportOf({}, {"", {1970, 1, 1}});
    // The line that would carry the register's name is left out altogether, not written with an
    // empty name.
    EXPECT_EQ(unnamed.find("PUBL"), std::string::npos);
    EXPECT_NE(unnamed.find("1 DATE 1 JAN 1970\r\n"), std::string::npos);
}

// Follows one full record to its lines, with the places where the text changes on the way: runs of
// blanks shrink to one and the last blank goes ("John  Henry " becomes "John Henry"), dates take
// the form day, month, year, and an "@" inside a text is doubled. "012" keeps its zero, as it is a
// page label and no number.
TEST(GedcomWriter, WritesEveryFieldOfARecord) {
    Records records;
    records.add({{Field::Book, "1"},
                 {Field::Page, "012"},
                 {Field::Line, "3"},
                 {Field::Surname, "Smith"},
                 {Field::GivenNames, "John  Henry "},
                 {Field::Race, "W"},
                 {Field::Sex, "M"},
                 {Field::Age, "abt 48"},
                 {Field::Father, "Smith, William"},
                 {Field::Mother, "Brown, Mary"},
                 {Field::MarriedSingle, "Married"},
                 {Field::PlaceOfBirth, "Ohio"},
                 {Field::Occupation, "Farmer"},
                 {Field::DeathKey, "18930105"},
                 {Field::DateOfDeath, "Jan 5 1893"},
                 {Field::PlaceOfDeath, "Brenholm"},
                 {Field::CauseOfDeath, "Pneumonia"},
                 {Field::Duration, "2 weeks"},
                 {Field::PlaceOfInterment, "Oak Hill Cem."},
                 {Field::DateOfInterment, "Jan 7 1893"},
                 {Field::DateOfRecord, "Jan. 26, 1893"},
                 {Field::Notes, "See @ book 2"}});
    // Someone who died on 5 Jan 1893 aged 48 was born in 1844 or 1845; "abt" widens that by a year
    // on both sides, to 1843 and 1846. The citation stands under the death and again under the
    // burial, each time with the date of the record.
    const std::string expected = crlf(
        {"0 @I1@ INDI", "1 NAME John Henry /Smith/", "2 GIVN John Henry", "2 SURN Smith", "1 SEX M", "1 BIRT",
         // "abt 48": no AGE, born a year wider each way than 48 gives.
         "2 DATE BET 1843 AND 1846", "2 PLAC Ohio", "1 DEAT", "2 DATE 5 JAN 1893", "2 PLAC Brenholm",
         "2 CAUS Pneumonia", "2 NOTE Age: abt 48", "2 NOTE Duration of Illness: 2 weeks", "2 SOUR @S1@",
         "3 PAGE Book 1, Page 012, Line 3", "3 DATA", "4 DATE 26 JAN 1893", "1 BURI", "2 DATE 7 JAN 1893",
         "2 PLAC Oak Hill Cem.", "2 SOUR @S1@", "3 PAGE Book 1, Page 012, Line 3", "3 DATA",
         "4 DATE 26 JAN 1893", "1 OCCU Farmer", "1 FACT W", "2 TYPE Color", "1 FACT Married",
         "2 TYPE Married/Single", "1 NOTE See @@ book 2", "1 FAMC @F1@"});
    // The parents and their family are records of their own after this person, so linesFrom leaves
    // them out; only the FAMC line points to them.
    EXPECT_EQ(linesFrom(exportOf(records), "0 @I1@ INDI"), expected);
}

// A value that can't be turned into a GEDCOM value must not be lost: it is written as a note with
// the title of its field, near the event it belongs to or else at the person.
TEST(GedcomWriter, KeepsWhatDoesNotReadAsNotes) {
    Records records;
    // Values of dashes and blanks alone, "---" and " - ", count as empty and leave no trace, not
    // even a note. The other odd values do say something and have to turn up in the output.
    records.add({{Field::Book, "2"},
                 {Field::Line, "7"},
                 {Field::GivenNames, "Baby"},
                 {Field::Race, "---"},
                 {Field::Sex, "?"},
                 {Field::Age, "2 1/2"},
                 {Field::Father, "Unknown"},
                 {Field::Mother, "See page 12"},
                 {Field::DeathKey, "18920130"},
                 {Field::DateOfDeath, "Jan 30th? 1892"},
                 {Field::PlaceOfDeath, " - "},
                 {Field::DateOfInterment, "2/13/1892"},
                 {Field::DateOfRecord, "sometime"}});
    // "Jan 30th? 1892" can be read but is doubtful, so it gives an ABT date and a note with the
    // original text; "2/13/1892" gives the note alone. "2 1/2" leads to no birth estimate. Without
    // a page the citation goes straight from book to line, and since neither parent is known there
    // is no FAMC line.
    const std::string expected =
        crlf({"0 @I1@ INDI", "1 SEX U", "1 DEAT", "2 DATE ABT 30 JAN 1892",
              "2 NOTE Date of Death: Jan 30th? 1892", "2 NOTE Age: 2 1/2", "2 NOTE Date of Record: sometime",
              "2 SOUR @S1@", "3 PAGE Book 2, Line 7", "1 BURI", "2 NOTE Date of Interment: 2/13/1892",
              "2 SOUR @S1@", "3 PAGE Book 2, Line 7", "1 NOTE Given Names: Baby", "1 NOTE Sex: ?",
              "1 NOTE Father: Unknown", "1 NOTE Mother: See page 12"});
    EXPECT_EQ(linesFrom(exportOf(records), "0 @I1@ INDI"), expected);
}

// With no book, page or line the citation names the source without a PAGE line, and with no name
// there is no NAME line. The sex is written as U.
TEST(GedcomWriter, AnEmptyRecordIsStillADeath) {
    Records records;
    records.add({});
    EXPECT_EQ(linesFrom(exportOf(records), "0 @I1@ INDI"),
              crlf({"0 @I1@ INDI", "1 SEX U", "1 DEAT", "2 SOUR @S1@"}));
}

// Families are matched by both parents' names after folding case, accents and runs of blanks. The
// six children cover a match, another mother, a father alone, a mother alone and no known parent.
TEST(GedcomWriter, SiblingsShareTheirParentsOnlyWhenBothAreKnown) {
    Records records;
    // The names are Windows-1252 bytes, as in a register: the single byte FC for the u with dots
    // must come out as the UTF-8 pair C3 BC.
    const auto child = [&records](const char* father, const char* mother) {
        records.add({{Field::Surname, "M\xfcller"}, {Field::Father, father}, {Field::Mother, mother}});
    };
    child("M\xfcller, Jos\xe9", "Schmidt, Anna");
    child("MULLER,  JOSE", "schmidt, anna"); // fold-equal to the first: a sibling
    // The same father with another mother makes a second family, and he is written again as a new
    // person in it.
    child("M\xfcller, Jos\xe9", "Weiss, Clara");
    child("M\xfcller, Jos\xe9", "Unknown"); // the father alone is no proof: a family of its own
    // A mother alone makes a family as well, one without a HUSB line; it is not joined to the
    // first family although she has the same name there.
    child("", "Schmidt, Anna");
    // Neither text names anybody, so this child gets no family at all.
    child("Unknown", "?");
    const std::string text = exportOf(records);

    // The family expected for each child in the order of the calls above; nullptr stands for no
    // FAMC line.
    const char* const famc[] = {"1 FAMC @F1@", "1 FAMC @F1@", "1 FAMC @F2@",
                                "1 FAMC @F3@", "1 FAMC @F4@", nullptr};
    for (int i = 0; i < 6; ++i) {
        // The numbers in the file count from 1, so record i is person i + 1.
        const std::string person = linesFrom(text, "0 @I" + std::to_string(i + 1) + "@ INDI");
        if (famc[i])
            EXPECT_NE(person.find(std::string(famc[i]) + "\r\n"), std::string::npos) << person;
        else
            EXPECT_EQ(person.find("FAMC"), std::string::npos) << person;
    }
    // Each parent is named as the record that brought the family in writes it.
    const std::string expected = crlf({"0 @I7@ INDI",
                                       "1 NAME Jos\xc3\xa9 /M\xc3\xbcller/",
                                       "2 GIVN Jos\xc3\xa9",
                                       "2 SURN M\xc3\xbcller",
                                       "1 SEX M",
                                       "1 FAMS @F1@",
                                       "0 @I8@ INDI",
                                       "1 NAME Anna /Schmidt/",
                                       "2 GIVN Anna",
                                       "2 SURN Schmidt",
                                       "1 SEX F",
                                       "1 FAMS @F1@",
                                       "0 @I9@ INDI",
                                       "1 NAME Jos\xc3\xa9 /M\xc3\xbcller/",
                                       "2 GIVN Jos\xc3\xa9",
                                       "2 SURN M\xc3\xbcller",
                                       "1 SEX M",
                                       "1 FAMS @F2@",
                                       "0 @I10@ INDI",
                                       "1 NAME Clara /Weiss/",
                                       "2 GIVN Clara",
                                       "2 SURN Weiss",
                                       "1 SEX F",
                                       "1 FAMS @F2@",
                                       "0 @I11@ INDI",
                                       "1 NAME Jos\xc3\xa9 /M\xc3\xbcller/",
                                       "2 GIVN Jos\xc3\xa9",
                                       "2 SURN M\xc3\xbcller",
                                       "1 SEX M",
                                       "1 FAMS @F3@",
                                       "0 @I12@ INDI",
                                       "1 NAME Anna /Schmidt/",
                                       "2 GIVN Anna",
                                       "2 SURN Schmidt",
                                       "1 SEX F",
                                       "1 FAMS @F4@",
                                       "0 @F1@ FAM",
                                       "1 HUSB @I7@",
                                       "1 WIFE @I8@",
                                       "1 CHIL @I1@",
                                       "1 CHIL @I2@",
                                       "0 @F2@ FAM",
                                       "1 HUSB @I9@",
                                       "1 WIFE @I10@",
                                       "1 CHIL @I3@",
                                       "0 @F3@ FAM",
                                       "1 HUSB @I11@",
                                       "1 CHIL @I4@",
                                       "0 @F4@ FAM",
                                       "1 WIFE @I12@",
                                       "1 CHIL @I5@",
                                       "0 TRLR"});
    // The parents are numbered on after the six children, family by family and the father first:
    // I7 and I8 for F1, I9 and I10 for F2, I11 for F3, I12 for F4. The FAM records follow after
    // the last person.
    EXPECT_EQ(linesFrom(text, "0 @I7@ INDI", true), expected);
    // A parent's text that names nobody is kept as a note at the child.
    EXPECT_NE(linesFrom(text, "0 @I6@ INDI").find("1 NOTE Mother: ?\r\n"), std::string::npos);
}

// Without research notes the persons and parents are made in chunks on several threads; a chunk that
// points at note records is made again in turn. The file is the one the export makes record after record
// (as it does when asked for research notes, here none).
TEST(GedcomWriter, ChunksOnSeveralThreadsGiveTheFileOfOneThread) {
    // Fathers repeat every 3000 records, so the children of a family with both parents known lie
    // 3000 apart, for example 1, 3001, 6001 and 9001. Matching therefore has to work across
    // distant parts of the list. A record whose number divides by 5 has no mother and so a family
    // of its own.
    Records records;
    for (int i = 0; i < 12000; ++i) {
        FieldValues values = {{Field::Surname, i % 7 == 0 ? "Doe" : "Roe"},
                              {Field::GivenNames, "Ann " + std::to_string(i)},
                              {Field::Father, "John Doe " + std::to_string(i % 3000)},
                              {Field::Mother, i % 5 == 0 ? "" : "Mary Roe"}};
        // Values that begin with "@" become note records, numbered across the whole file: in a few
        // chunks only, some in the parents' part.
        if (i % 4100 == 17)
            values.push_back({Field::Occupation, "@work " + std::to_string(i)});
        // Entry 2 of the list is the father, replaced here by one whose surname becomes a note
        // record. Records 17, 4117 and 8217 get one through their occupation, so the file has four
        // in all.
        if (i == 2500)
            values[2] = {Field::Father, "@Doe, John"};
        records.add(values);
    }
    gedcom::ExportInfo oneByOne = Info;
    // Setting the callback is what selects the export record after record; as it returns an empty
    // text, it adds no line, and the two files can be compared byte for byte.
    oneByOne.researchNote = [](std::size_t) { return std::string(); };
    const std::string expected = exportOf(records, oneByOne);
    // Makes sure the data really leads to several note records; without them the comparison below
    // would say nothing about their numbering.
    EXPECT_NE(expected.find("0 @N3@ NOTE"), std::string::npos);
    EXPECT_EQ(exportOf(records), expected);
}

// The sink gets whole lines, many at a time (the persons of many records are made on several threads);
// once it has failed it is not called again, wherever the export stood.
TEST(GedcomWriter, StopsWhenTheSinkFails) {
    Records records;
    // The list must be long enough for the sink to be called at least five times, or the last
    // round of failAt could not fail where it should. As no mother is known, each record also
    // brings a father and a family of its own.
    for (int i = 0; i < 20000; ++i)
        records.add({{Field::Surname, "Doe"}, {Field::Father, "John Doe " + std::to_string(i % 5000)}});
    // A complete first run, kept as the measure for the runs that are cut short.
    std::string all;
    ASSERT_TRUE(gedcom::writeGedcom(
        records.texts.size(), [&records](std::size_t i) { return records.at(i); }, Info,
        [&all](std::string_view lines) {
            // A piece may hold many lines but must not end in the middle of one, so a sink can
            // store each piece as it comes.
            EXPECT_TRUE(lines.ends_with("\r\n"));
            all.append(lines);
            return true;
        }));
    // The values stop the export at its first piece, at its second and further on.
    for (const int failAt : {1, 2, 5}) {
        int calls = 0;
        std::string written;
        const bool ok = gedcom::writeGedcom(
            records.texts.size(), [&records](std::size_t i) { return records.at(i); }, Info,
            [&](std::string_view lines) {
                written.append(lines);
                // Counts first and then compares: with failAt 2 the first call gives 1 < 2 and
                // goes on, the second gives 2 < 2 and refuses. A call after the refusal would
                // raise the count above failAt and show up below.
                return ++calls < failAt;
            });
        EXPECT_FALSE(ok) << failAt;
        EXPECT_EQ(calls, failAt);
        // The refused piece is in written too, as it was appended before the answer. Being a
        // beginning of the full file shows that the pieces arrive in file order although several
        // threads make them.
        EXPECT_TRUE(all.starts_with(written)) << failAt;
    }
}

// Given names that name nobody, values that begin with "@", control characters, uncertain ages and a
// garbled year, worked out by hand from the rules of the export.
TEST(GedcomWriter, WritesWhatFamilyTreeProgramsWouldMisread) {
    Records records;
    // The note records are numbered in the order in which the output refers to them, not in field
    // order: place of birth, place of death and cause are N1 to N3, then come the occupation N4,
    // the race N5 and the notes N6. Three days before 5 Jan 1893 is still 1893, so the birth is a
    // single year.
    records.add({{Field::Book, "1"},
                 {Field::Page, "001"},
                 {Field::Line, "1"},
                 {Field::Surname, "Dell\x7fman"},
                 {Field::GivenNames, "Infant  dau."},
                 {Field::Race, "@x"},
                 {Field::Sex, "F"},
                 {Field::Age, "3 days"},
                 {Field::PlaceOfBirth, "@home@"},
                 {Field::Occupation, "@"},
                 {Field::DeathKey, "18930105"},
                 {Field::DateOfDeath, "Jan 5 1893"},
                 {Field::PlaceOfDeath, "@x@"},
                 {Field::CauseOfDeath, "@#DJULIAN@"},
                 {Field::PlaceOfInterment, "Hill Cem."},
                 {Field::DateOfInterment, "Jan 7 1893"},
                 {Field::Notes, "@ home"}});
    // 1900 less 62 gives a birth in 1837 or 1838; the question mark widens this to 1836 and 1839.
    records.add({{Field::Surname, "Roe"},
                 {Field::GivenNames, "Ann"},
                 {Field::Sex, "F"},
                 {Field::Age, "62?"},
                 {Field::DeathKey, "19000105"},
                 {Field::DateOfDeath, "Jan 5 1900"}});
    // The age is certain and keeps its AGE line although the date beside it is dropped; the two
    // are judged separately.
    records.add({{Field::Surname, "Roe"},
                 {Field::GivenNames, "Jo"},
                 {Field::Sex, "M"},
                 {Field::Age, "40"},
                 {Field::DeathKey, "83640105"},
                 {Field::DateOfDeath, "Jan 5 8364"}});
    const std::string expected =
        crlf({"0 @I1@ INDI",
              // "Infant dau." is no name: the surname alone, DEL made a blank.
              "1 NAME /Dell man/", "2 SURN Dell man", "1 SEX F", "1 BIRT", "2 DATE 1893",
              // No value begins with "@": each such text is a note record.
              "2 NOTE @N1@", "1 DEAT", "2 DATE 5 JAN 1893", "2 NOTE @N2@", "2 AGE 3d", "2 NOTE @N3@",
              "2 SOUR @S1@", "3 PAGE Book 1, Page 001, Line 1", "1 BURI", "2 DATE 7 JAN 1893",
              "2 PLAC Hill Cem.", "2 SOUR @S1@", "3 PAGE Book 1, Page 001, Line 1", "1 NOTE @N4@",
              "1 NOTE @N5@", "1 NOTE Given Names: Infant dau.", "1 NOTE @N6@",
              // "62?" is no certain age: no AGE, the estimate a year wider.
              "0 @I2@ INDI", "1 NAME Ann /Roe/", "2 GIVN Ann", "2 SURN Roe", "1 SEX F", "1 BIRT",
              "2 DATE BET 1836 AND 1839", "1 DEAT", "2 DATE 5 JAN 1900", "2 NOTE Age: 62?", "2 SOUR @S1@",
              // A death after the export's year: no date, no birth estimate.
              "0 @I3@ INDI", "1 NAME Jo /Roe/", "2 GIVN Jo", "2 SURN Roe", "1 SEX M", "1 DEAT", "2 AGE 40y",
              "2 NOTE Date of Death: Jan 5 8364", "2 SOUR @S1@",
              // The texts, each on a CONT line of its own, "@" doubled.
              "0 @N1@ NOTE", "1 CONT @@home@@", "0 @N2@ NOTE", "1 CONT @@x@@", "0 @N3@ NOTE",
              "1 CONT @@#DJULIAN@@", "0 @N4@ NOTE", "1 CONT @@", "0 @N5@ NOTE", "1 CONT @@x", "0 @N6@ NOTE",
              "1 CONT @@ home", "0 TRLR"});
    // Compares up to the end of the file because the note records stand after the last person,
    // just before the trailer.
    EXPECT_EQ(linesFrom(exportOf(records), "0 @I1@ INDI", true), expected);
}

// Names of the deceased and of the parents that begin with "@" are kept in note records of the person.
TEST(GedcomWriter, KeepsNamePartsThatBeginWithAnAtSignInNotes) {
    Records records;
    // Each part of a name is judged by itself: of "@Brien, Pat" the surname goes to a note while
    // "Pat" remains as the name, written without slashes since no surname is left.
    records.add({{Field::Surname, "Smith"},
                 {Field::GivenNames, "@Mary"},
                 {Field::Father, "@Brien, Pat"},
                 {Field::Mother, "Kay, Ann"}});
    // The child's note is N1 and the father's N2, as the persons of the records come before their
    // parents. The note holds the bare text with its "@" doubled and no field title.
    const std::string expected = crlf(
        {"0 @I1@ INDI", "1 NAME /Smith/", "2 SURN Smith", "1 NOTE @N1@",      "1 SEX U",     "1 DEAT",
         "2 SOUR @S1@", "1 FAMC @F1@",    "0 @I2@ INDI",  "1 NAME Pat",       "2 GIVN Pat",  "1 NOTE @N2@",
         "1 SEX M",     "1 FAMS @F1@",    "0 @I3@ INDI",  "1 NAME Ann /Kay/", "2 GIVN Ann",  "2 SURN Kay",
         "1 SEX F",     "1 FAMS @F1@",    "0 @F1@ FAM",   "1 HUSB @I2@",      "1 WIFE @I3@", "1 CHIL @I1@",
         "0 @N1@ NOTE", "1 CONT @@Mary",  "0 @N2@ NOTE",  "1 CONT @@Brien",   "0 TRLR"});
    EXPECT_EQ(linesFrom(exportOf(records), "0 @I1@ INDI", true), expected);
}

// A researcher's note keeps its line breaks; its other control characters are blanks.
TEST(GedcomWriter, WritesNoControlCharacterOfAResearchNote) {
    Records records;
    records.add({{Field::Surname, "Roe"}});
    // Info is constant and shared by the tests, so the callback is set on a copy.
    gedcom::ExportInfo info = Info;
    info.researchNote = [](std::size_t) {
        // The literal is in pieces because a hex escape takes in all hex digits that follow, and
        // "b" and "c" are such digits. C2 85 is one control character in UTF-8, so its two bytes
        // become a single blank; the line feed starts a CONT line.
        return std::string("Research mark: note: a\x7f"
                           "b\xc2\x85"
                           "c\nd");
    };
    EXPECT_EQ(linesFrom(exportOf(records, info), "0 @I1@ INDI"),
              crlf({"0 @I1@ INDI", "1 NAME /Roe/", "2 SURN Roe", "1 SEX U", "1 DEAT", "2 SOUR @S1@",
                    "1 NOTE Research mark: note: a b c", "2 CONT d"}));
}

// ---- the file and its date -----------------------------------------------------------------------

class ExportDate : public testing::Test {
protected:
    // Runs after a failed assertion too. A bad value left in the environment would leave
    // exportInfo without a result in later tests of the same process, and those read through it
    // unchecked.
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

// A count of seconds since 1970 gives the day in UTC, whatever the time zone of the machine.
TEST_F(ExportDate, IsPinnedBySourceDateEpoch) {
    struct Case {
        const char* epoch;
        readings::Date date;
    };
    // The values sit on the edges: the first day, the last second of 28 Feb 2000 and the first of
    // the leap day one second later, and the last second of 9999. 1700000000 falls at 22:13:20
    // UTC, when zones east of it may already have the next day.
    for (const Case& c :
         {Case{"0", {1970, 1, 1}}, Case{"1700000000", {2023, 11, 14}}, Case{"951782399", {2000, 2, 28}},
          Case{"951782400", {2000, 2, 29}}, Case{"253402300799", {9999, 12, 31}}}) {
        // The 1 lets the new value replace that of the round before.
        setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        const std::optional<readings::Date> d = gedcom::exportDate();
        // Must stop the test on an empty result, as the next line reads the date.
        ASSERT_TRUE(d) << c.epoch;
        EXPECT_EQ(gedcom::dateValue(*d), gedcom::dateValue(c.date)) << c.epoch;
    }
}

TEST_F(ExportDate, IsTodayWithoutSourceDateEpoch) {
    const QDate today = QDate::currentDate();
    // The environment the tests are started in may set the variable itself. Without it the day is
    // the local one, as QDate gives it.
    unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_TRUE(gedcom::exportDate());
    EXPECT_EQ(gedcom::dateValue(*gedcom::exportDate()),
              gedcom::dateValue({today.year(), today.month(), today.day()}));
}

// Never silently today: a value that is no whole number of seconds up to the end of 9999 gives no date.
TEST_F(ExportDate, IsNothingForAnyOtherValue) {
    // Signs, blanks, fractions and trailing letters are listed because lenient number parsing
    // would let some of them pass. A variable that is set but empty is refused like the rest.
    // 253402300800 is one second past the end of 9999, and the last value does not fit in 64 bits.
    for (const char* bad :
         {"", "abc", "-5", "12x", "+5", " 5", "5 ", "1.5", "253402300800", "99999999999999999999999"}) {
        setenv("SOURCE_DATE_EPOCH", bad, 1);
        EXPECT_FALSE(gedcom::exportDate()) << bad;
        // exportInfo hands the failure on instead of giving an export without a date.
        EXPECT_FALSE(gedcom::exportInfo("Obitra.mrv")) << bad;
    }
}

TEST(GedcomFile, NamesTheRegisterByItsFileName) {
    // The folders are cut off, so the export does not reveal where the register lies on the disk.
    EXPECT_EQ(gedcom::exportInfo("/home/ann/registers/Obitra.mrv")->registerName, "Obitra.mrv");
    // The name reaches the export as UTF-8, unlike the field texts, which start as Windows-1252.
    EXPECT_EQ(gedcom::exportInfo("Tolvane M\u00fcller.mrv")->registerName, "Tolvane M\xc3\xbcller.mrv");
}

} // namespace
