// The rules of marks that need no database: statuses, notes, merging, and the mark file's text.
#include "Mark.h"
#include "MarkMerge.h"
#include "MarksCsv.h"
#include "MarksFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct StatusCase {
    const char* name;
    const char* text;
    std::optional<MarkStatus> status;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class StatusText : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusText, ReadsTheUsersAndTheCommandLinesWords) {
    EXPECT_EQ(parseStatus(QString::fromUtf8(GetParam().text)), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Marks, StatusText,
                         testing::Values(StatusCase{"Empty", "", MarkStatus::None},
                                         StatusCase{"NoneWord", "none", MarkStatus::None},
                                         StatusCase{"ToDoName", "to do", MarkStatus::ToDo},
                                         StatusCase{"ToDoWord", "to-do", MarkStatus::ToDo},
                                         StatusCase{"ToDoRunTogether", "ToDo", MarkStatus::ToDo},
                                         StatusCase{"ConfirmedPadded", "  Confirmed ", MarkStatus::Confirmed},
                                         StatusCase{"NotMineName", "not mine", MarkStatus::NotMine},
                                         StatusCase{"NotMineWord", "NOT-MINE", MarkStatus::NotMine},
                                         StatusCase{"Unknown", "maybe", std::nullopt},
                                         StatusCase{"HalfAWord", "to", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatusText, NamesAndWordsReadBack) {
    for (int s = 0; s < MarkStatusCount; ++s) {
        const auto status = static_cast<MarkStatus>(s);
        EXPECT_EQ(parseStatus(statusName(status)), status);
        EXPECT_EQ(parseStatus(statusWord(status)), status);
    }
    EXPECT_EQ(statusName(MarkStatus::NotMine), QStringLiteral("not mine"));
    EXPECT_EQ(statusWord(MarkStatus::ToDo), QStringLiteral("to-do"));
}

struct NoteCase {
    const char* name;
    QString typed;
    QString kept;
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class NoteCleaning : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteCleaning, KeepsTextTabsAndLineBreaksOnly) {
    EXPECT_EQ(cleanNote(GetParam().typed), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, NoteCleaning,
    testing::Values(NoteCase{"Plain", QStringLiteral("ordered the certificate"),
                             QStringLiteral("ordered the certificate")},
                    NoteCase{"CrLfAndCr", QStringLiteral("a\r\nb\rc\n"), QStringLiteral("a\nb\nc\n")},
                    NoteCase{"TabStays", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
                    NoteCase{"NulBellEscapeDelGo", QString::fromUtf16(u"a\u0000b\u0007c\u001bd\u007fe", 9),
                             QStringLiteral("abcde")},
                    NoteCase{"C1ControlsGo", QString::fromUtf16(u"x\u0085y\u009fz"), QStringLiteral("xyz")},
                    NoteCase{"AccentsAndSymbolsStay", QStringLiteral("Peña † 1893 ✓"),
                             QStringLiteral("Peña † 1893 ✓")},
                    NoteCase{"PairedSurrogatesStay", QStringLiteral("a😀b"), QStringLiteral("a😀b")},
                    NoteCase{"LoneSurrogatesGo", QString(QChar(0xD800)) + QStringLiteral("a") + QChar(0xDC00),
                             QStringLiteral("a")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoteCleaning, ALongNoteIsKeptWholeUpToTheLimit) {
    QString note;
    for (int i = 0; note.size() < 100'000; ++i)
        note += QStringLiteral("line %1: Peña\tsee the church book\r\n").arg(i);
    note.truncate(100'000);
    QString expected = note;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(cleanNote(note), expected);
    EXPECT_TRUE(cleanNote(QString(MaxNoteLength, QLatin1Char('x'))).has_value());
    EXPECT_FALSE(cleanNote(QString(MaxNoteLength + 1, QLatin1Char('x'))).has_value());
}

Mark mark(bool star, MarkStatus status, const char* note) {
    return {{QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("3"), QStringLiteral("Smith"),
             QStringLiteral("Ann")},
            star,
            status,
            QString::fromUtf8(note)};
}

struct MergeCase {
    const char* name;
    Mark mine;
    Mark theirs;
    MergePreference prefer;
    Mark merged;
    std::vector<std::string> conflictFields;
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class Merging : public testing::TestWithParam<MergeCase> {};

TEST_P(Merging, FillsEmptyFieldsAndReportsEveryValueNotKept) {
    const MergeCase& c = GetParam();
    const MergedMark m = mergeMark(c.mine, c.theirs, c.prefer);
    EXPECT_EQ(m.mark, c.merged);
    std::vector<std::string> fields;
    for (const MarkConflict& conflict : m.conflicts) {
        fields.push_back(conflict.field.toStdString());
        EXPECT_EQ(conflict.key, c.mine.key);
        EXPECT_EQ(conflict.tookTheirs, c.prefer == MergePreference::Theirs);
    }
    EXPECT_EQ(fields, c.conflictFields);
}

using S = MarkStatus;
const MergePreference Mine = MergePreference::Mine;
const MergePreference Theirs = MergePreference::Theirs;

INSTANTIATE_TEST_SUITE_P(Marks, Merging,
                         testing::Values(MergeCase{"TheirsFillsAnEmptyMark",
                                                   mark(false, S::None, ""),
                                                   mark(true, S::ToDo, "order it"),
                                                   Mine,
                                                   mark(true, S::ToDo, "order it"),
                                                   {}},
                                         MergeCase{"EmptyTheirsChangesNothing",
                                                   mark(true, S::Confirmed, "mine"),
                                                   mark(false, S::None, ""),
                                                   Theirs,
                                                   mark(true, S::Confirmed, "mine"),
                                                   {}},
                                         MergeCase{"EqualValuesAreNoConflict",
                                                   mark(false, S::ToDo, "same"),
                                                   mark(true, S::ToDo, "same"),
                                                   Mine,
                                                   mark(true, S::ToDo, "same"),
                                                   {}},
                                         MergeCase{"EachSideFillsTheOthersGaps",
                                                   mark(true, S::None, "mine"),
                                                   mark(false, S::NotMine, ""),
                                                   Mine,
                                                   mark(true, S::NotMine, "mine"),
                                                   {}},
                                         MergeCase{"DifferentValuesKeepMine",
                                                   mark(false, S::ToDo, "mine"),
                                                   mark(false, S::Confirmed, "theirs"),
                                                   Mine,
                                                   mark(false, S::ToDo, "mine"),
                                                   {"status", "note"}},
                                         MergeCase{"DifferentValuesTakeTheirsWhenAsked",
                                                   mark(false, S::ToDo, "mine"),
                                                   mark(false, S::Confirmed, "theirs"),
                                                   Theirs,
                                                   mark(false, S::Confirmed, "theirs"),
                                                   {"status", "note"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Merging, AConflictShowsBothValuesAsTheUserReadsThem) {
    const MergedMark m = mergeMark(mark(false, S::ToDo, "a"), mark(false, S::NotMine, "b"), Mine);
    ASSERT_EQ(m.conflicts.size(), 2u);
    EXPECT_EQ(m.conflicts[0].mine, QStringLiteral("to do"));
    EXPECT_EQ(m.conflicts[0].theirs, QStringLiteral("not mine"));
    EXPECT_EQ(m.conflicts[1].mine, QStringLiteral("a"));
    EXPECT_EQ(m.conflicts[1].theirs, QStringLiteral("b"));
}

TEST(MarksCsv, WritesQuotedUtf8FieldsWithCrLf) {
    EXPECT_EQ(marksCsvHeader(),
              "\"Book\",\"Page\",\"Line\",\"Surname\",\"Given Names\",\"Star\",\"Status\",\"Note\"\r\n");
    Mark m{{QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("1"), QStringLiteral("Peña"),
            QStringLiteral("José")},
           true,
           MarkStatus::NotMine,
           QStringLiteral("the \"other\" José\nsee 1893")};
    EXPECT_EQ(marksCsvLine(m),
              "\"1\",\"002\",\"1\",\"Pe\xC3\xB1"
              "a\",\"Jos\xC3\xA9\",\"yes\",\"not mine\",\"the \"\"other\"\" Jos\xC3\xA9\nsee 1893\"\r\n");
    m.star = false;
    m.status = MarkStatus::None;
    m.note.clear();
    EXPECT_EQ(marksCsvLine(m), "\"1\",\"002\",\"1\",\"Pe\xC3\xB1"
                               "a\",\"Jos\xC3\xA9\",\"\",\"\",\"\"\r\n");
}

TEST(MarksCsv, WhatIsWrittenReadsBackTheSame) {
    std::vector<Mark> marks = {mark(true, S::None, ""),
                               mark(false, S::ToDo, "a \"quoted\", comma\nand two\nlines"),
                               mark(true, S::NotMine, "tab\there")};
    marks[1].key.line = QStringLiteral("4");
    marks[2].key.surname = QStringLiteral("Peña, \"Jr\"");
    // Key fields an apostrophe begins, or a spreadsheet would run, come back as they were, in either way
    // of writing (a protected file's apostrophes are taken off the keys again).
    for (const char* surname : {"'t Hooft", "'=x", "''", ", -", "=SUM(A1)", "-Smith"}) {
        marks.push_back(mark(false, S::ToDo, ""));
        marks.back().key.line = QString::number(marks.size());
        marks.back().key.surname = QString::fromUtf8(surname);
    }
    std::string file = marksCsvHeader();
    for (const Mark& m : marks)
        file += marksCsvLine(m);
    // A name an apostrophe begins is written as it is, unless reading would take the apostrophe off.
    EXPECT_NE(file.find(",\"'t Hooft\","), std::string::npos);
    EXPECT_NE(file.find(",\"''=x\","), std::string::npos);
    const MarksCsvRead read = readMarksCsv(QByteArrayView(file.data(), qsizetype(file.size())));
    EXPECT_EQ(said(read.errors), QStringList());
    EXPECT_EQ(read.marks, marks);
    std::string protectedFile = marksCsvHeader();
    for (const Mark& m : marks)
        protectedFile += marksCsvLine(m, CsvWriter::Formulas::Protected);
    const MarksCsvRead back =
        readMarksCsv(QByteArrayView(protectedFile.data(), qsizetype(protectedFile.size())));
    EXPECT_EQ(back.marks, marks);
}

struct ReadCase {
    const char* name;
    const char* file;
    std::vector<Mark> marks;
    QStringList errors;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class MarksCsvReading : public testing::TestWithParam<ReadCase> {};

TEST_P(MarksCsvReading, TakesWhatASpreadsheetSavesAndSaysWhatItCannotTake) {
    const MarksCsvRead read = readMarksCsv(QByteArrayView(GetParam().file));
    EXPECT_EQ(said(read.errors), GetParam().errors);
    if (read.ok()) {
        EXPECT_EQ(read.marks, GetParam().marks);
    }
}

Mark keyed(const char* line, const char* surname, bool star, MarkStatus status, const char* note) {
    return {{QStringLiteral("1"), QStringLiteral("002"), QString::fromUtf8(line), QString::fromUtf8(surname),
             QStringLiteral("Ann")},
            star,
            status,
            QString::fromUtf8(note)};
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarksCsvReading,
    testing::Values(
        ReadCase{"ByteOrderMarkLfAndNoQuotes",
                 "\xEF\xBB\xBF"
                 "Book,Page,Line,Surname,Given Names,Star,Status,Note\n1,002,3,Smith,Ann,yes,to do,x\n",
                 {keyed("3", "Smith", true, S::ToDo, "x")},
                 {}},
        ReadCase{"ColumnsInAnyOrderOthersIgnoredTitlesInAnyCase",
                 "note,STATUS,Extra,given "
                 "names,surname,line,page,book\r\n\"n\",confirmed,zzz,Ann,Smith,3,002,1\r\n",
                 {keyed("3", "Smith", false, S::Confirmed, "n")},
                 {}},
        ReadCase{"OnlyTheKeyAndAStar",
                 "Book,Page,Line,Surname,Given Names,Star\r\n1,002,3,Smith,Ann,*\r\n\r\n,,,,,\r\n",
                 {keyed("3", "Smith", true, S::None, "")},
                 {}},
        ReadCase{"LastLineWithoutLineEnd",
                 "Book,Page,Line,Surname,Given Names,Star\r\n1,002,3,Smith,Ann,x",
                 {keyed("3", "Smith", true, S::None, "")},
                 {}},
        ReadCase{
            "AQuotedNoteSpanningLinesKeepsTheLineNumbersRight",
            "Book,Page,Line,Surname,Given Names,Note,Status\n1,002,3,Smith,Ann,\"one\ntwo\",\n1,002,4,Smith,"
            "Ann,,maybe\n",
            {},
            {QStringLiteral("line 4: the status \"maybe\" is not to do, confirmed or not mine")}},
        ReadCase{"MissingKeyColumns",
                 "Book,Page,Surname,Star\n1,002,Smith,yes\n",
                 {},
                 {QStringLiteral("line 1: there is no column \"Line\""),
                  QStringLiteral("line 1: there is no column \"Given Names\"")}},
        ReadCase{"ABadStar",
                 "Book,Page,Line,Surname,Given Names,Star\n1,002,3,Smith,Ann,perhaps\n",
                 {},
                 {QStringLiteral("line 2: the star \"perhaps\" is not yes or no")}},
        ReadCase{"ProtectedKeyFieldsAreTakenAsWritten",
                 "Book,Page,Line,Surname,Given Names,Note\n1,002,3,'-Smith,'=Ann,'=HYPERLINK(x)\n",
                 {{{QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("3"), QStringLiteral("-Smith"),
                    QStringLiteral("=Ann")},
                   false,
                   S::None,
                   QStringLiteral("'=HYPERLINK(x)")}},
                 {}},
        ReadCase{"AQuoteNeverClosed",
                 "Book,Page,Line,Surname,Given Names,Note\n1,002,3,Smith,Ann,\"open\n",
                 {},
                 {QStringLiteral("line 2: a quoted field is not closed")}},
        ReadCase{"NotUtf8",
                 "Book,Page,Line,Surname,Given Names\n1,002,1,Pe\xF1"
                 "a,Jos\xE9\n",
                 {},
                 {QStringLiteral("the file is not UTF-8 text")}},
        ReadCase{"Empty",
                 "",
                 {},
                 {QStringLiteral("the file is empty; a mark file starts with its column titles")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarksCsv, ReadsAsAStreamWhateverTheBlocksCut) {
    // Notes across the reader's blocks of 64 KiB, a doubled quote and a CR LF at a block's end among them.
    std::string file = "Book,Page,Line,Surname,Given Names,Note\r\n";
    std::vector<Mark> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string note = std::string(7000 + 997 * i, 'n') + "\"\"" + std::string(i, 'q');
        file += "1,002," + std::to_string(i) + ",Smith,Ann,\"" + note + "\"\r\n";
        QString kept = QString::fromStdString(note);
        kept.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        expected.push_back(keyed(std::to_string(i).c_str(), "Smith", false, S::None, ""));
        expected.back().note = kept;
    }
    const MarksCsvRead read = readMarksCsv(QByteArrayView(file.data(), qsizetype(file.size())));
    EXPECT_EQ(said(read.errors), QStringList());
    EXPECT_EQ(read.marks, expected);
}

TEST(MarksCsv, AFileOfManyBadLinesNamesAHundredAndCountsTheRest) {
    std::string file = "Book,Page,Line,Surname,Given Names,Star\n";
    for (int i = 0; i < 250; ++i)
        file += "1,002," + std::to_string(i) + ",Smith,Ann,maybe\n";
    const MarksCsvRead read = readMarksCsv(QByteArrayView(file.data(), qsizetype(file.size())));
    const QStringList errors = said(read.errors);
    ASSERT_EQ(errors.size(), 101);
    EXPECT_EQ(errors.front(), QStringLiteral("line 2: the star \"maybe\" is not yes or no"));
    EXPECT_EQ(errors[99], QStringLiteral("line 101: the star \"maybe\" is not yes or no"));
    EXPECT_EQ(errors.back(), QStringLiteral("and 150 more lines that cannot be read"));
}

TEST(MarksCsv, AnEndlessLineStopsTheReading) {
    // As /dev/zero would give it: no line break ever.
    std::string file = "Book,Page,Line,Surname,Given Names,Note\n1,002,3,Smith,Ann,";
    file += std::string(MarksCsvReader::MaxLineBytes + 10, 'x');
    const MarksCsvRead read = readMarksCsv(QByteArrayView(file.data(), qsizetype(file.size())));
    EXPECT_EQ(said(read.errors),
              QStringList{QStringLiteral(
                  "line 2 is longer than 4,065,536 characters; the file is not read further")});
}

TEST(MarksCsv, ControlCharactersOfANoteAreCleanedAndTooLongANoteIsRefused) {
    std::string file = "Book,Page,Line,Surname,Given Names,Note\n1,002,3,Smith,Ann,\"a\x01"
                       "b\x1b"
                       "c\"\n";
    MarksCsvRead read = readMarksCsv(QByteArrayView(file.data(), qsizetype(file.size())));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.marks.at(0).note, QStringLiteral("abc"));

    file = "Book,Page,Line,Surname,Given Names,Note\n1,002,3,Smith,Ann," +
           std::string(MaxNoteLength + 1, 'x') + "\n";
    read = readMarksCsv(QByteArrayView(file.data(), qsizetype(file.size())));
    EXPECT_EQ(said(read.errors),
              QStringList{QStringLiteral("line 2: the note is longer than 1,000,000 characters")});
}

} // namespace
