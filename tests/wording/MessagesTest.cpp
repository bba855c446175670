// Every message the user sees, byte for byte, as plain text and as a box shows it (the texts taken from
// the user or the file isolated for bidirectional display); and the texts the browser puts on the
// window.
#include "Messages.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <ostream>

namespace {

using Failure = RegisterReadResult::Failure;

// U+2068, FIRST STRONG ISOLATE, opens a run whose direction comes from its own first strongly
// directional character, so a file name in a right-to-left script cannot reorder the words around
// it. The character is invisible, hence a named constant in the expected strings.
const QString Fsi = QString(QChar(0x2068));
// U+2069, POP DIRECTIONAL ISOLATE, ends the run that Fsi opened. The two go in as a pair even
// around an empty text, as CannotOpenWithoutAName expects.
const QString Pdi = QString(QChar(0x2069));

// The message is held as a function, so it is built inside the running test and not while the
// table of cases is being set up. The two strings are the expected results of plain() and
// forDisplay().
struct MessageCase {
    const char* name;
    std::function<UserMessage()> make;
    QString plain;
    QString shown;
};

// GoogleTest finds this overload by the argument's type and uses it to describe a case; without it
// the struct would be dumped as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

// Serves the notices that carry no read failure. The texts fill the places of the message in the
// order given, so {"February", "30", "1900"} becomes "February 30, 1900".
UserMessage told(Notice::What what, const QStringList& texts = {}) {
    return messages::of(Notice{what, texts});
}
// Gives no system error number with the failure. Failure::CannotOpen therefore yields a single
// line here, while the other failures used below add a second line with their reason.
UserMessage open(const QString& name, Failure failure) {
    return messages::of(Notice{Notice::What::CannotOpenFile, {name}, failure});
}

class MessageTest : public testing::TestWithParam<MessageCase> {};

// Both forms are taken from one message object, so a case also shows that isolating the texts for
// display leaves the plain form alone.
TEST_P(MessageTest, ReadsExactly) {
    const UserMessage m = GetParam().make();
    EXPECT_EQ(m.plain(), GetParam().plain);
    EXPECT_EQ(m.forDisplay(), GetParam().shown);
}

// In each case the displayed form is the plain one plus the isolates, so a change of wording has
// to be made in both strings. The last argument turns a case into its test's name, which
// GoogleTest requires to be unique.
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageTest,
    testing::Values(
        MessageCase{"CannotOpen", [] { return open("Obitra.mrv", Failure::CannotOpen); },
                    "Cannot open file Obitra.mrv.", "Cannot open file " + Fsi + "Obitra.mrv" + Pdi + "."},
        MessageCase{"CannotOpenWithoutAName", [] { return open("", Failure::CannotOpen); },
                    "Cannot open file .", "Cannot open file " + Fsi + Pdi + "."},
        MessageCase{"TooLargeSaysWhy", [] { return open("big.mrv", Failure::TooLarge); },
                    "Cannot open file big.mrv.\nThe file is larger than any register can be (2 GiB).",
                    "Cannot open file " + Fsi + "big.mrv" + Pdi +
                        ".\nThe file is larger than any register can be (2 GiB)."},
        MessageCase{"OutOfMemorySaysWhy", [] { return open("a.mrv", Failure::OutOfMemory); },
                    "Cannot open file a.mrv.\nThere is not enough memory to load it.",
                    "Cannot open file " + Fsi + "a.mrv" + Pdi + ".\nThere is not enough memory to load it."},
        MessageCase{"ChangedSaysWhy", [] { return open("a.mrv", Failure::Changed); },
                    "Cannot open file a.mrv.\nThe file changed while it was read.",
                    "Cannot open file " + Fsi + "a.mrv" + Pdi + ".\nThe file changed while it was read."},
        MessageCase{"NotAFileSaysWhy", [] { return open("/dev/tty", Failure::NotAFile); },
                    "Cannot open file /dev/tty.\nIt is neither a file nor a pipe.",
                    "Cannot open file " + Fsi + "/dev/tty" + Pdi + ".\nIt is neither a file nor a pipe."},
        MessageCase{"NoDataSaysWhy", [] { return open("p.mrv", Failure::NoData); },
                    "Cannot open file p.mrv.\nNothing came through the pipe.",
                    "Cannot open file " + Fsi + "p.mrv" + Pdi + ".\nNothing came through the pipe."},
        MessageCase{"DateNotValid",
                    [] {
                        // The three texts are isolated one by one, with the blank, the comma and
                        // the quotation marks left outside the runs. The two blanks after "valid."
                        // belong to the expected message.
                        return told(Notice::What::DateNotValid, {"February", "30", "1900"});
                    },
                    "Date \"February 30, 1900\" is not valid.  Please check it.",
                    "Date \"" + Fsi + "February" + Pdi + " " + Fsi + "30" + Pdi + ", " + Fsi + "1900" + Pdi +
                        "\" is not valid.  Please check it."},
        MessageCase{"DateNotFound", [] { return told(Notice::What::DateNotFound); }, "Date not found",
                    "Date not found"},
        MessageCase{"NumberOutOfPageRange", [] { return told(Notice::What::NumberOutOfPageRange); },
                    "Number out of page range", "Number out of page range"},
        MessageCase{"BookDoesNotContainPage",
                    [] {
                        // These numbers are expected without isolates, so the two forms are equal,
                        // unlike the day and year of the date message above.
                        return told(Notice::What::BookDoesNotContainPage, {"2", "7"});
                    },
                    "Book 2 does not contain Page 7", "Book 2 does not contain Page 7"},
        MessageCase{"PrintListEmpty", [] { return told(Notice::What::PrintListEmpty); },
                    "The Print List is empty.", "The Print List is empty."},
        MessageCase{"CannotWrite",
                    [] {
                        // Only the path is isolated. The system's reason, the second member of the
                        // result, follows the colon as it is.
                        return messages::cannotWrite(
                            "/tmp/x.csv", {SaveResult::Status::Failed, "No space left on device", {}});
                    },
                    "Cannot write /tmp/x.csv: No space left on device",
                    "Cannot write " + Fsi + "/tmp/x.csv" + Pdi + ": No space left on device"},
        MessageCase{
            "CannotWriteTheRegister",
            [] {
                // With Protected the reason stays empty and the third member names the file being
                // protected. Both names are isolated, each in its own run. No kind is given here,
                // and the default is worded as the register.
                return messages::cannotWrite("x.csv", {SaveResult::Status::Protected, {}, "/r/Obitra.mrv"});
            },
            "Cannot write x.csv: it is the register /r/Obitra.mrv, which is never overwritten. Please "
            "choose another file.",
            "Cannot write " + Fsi + "x.csv" + Pdi + ": it is the register " + Fsi + "/r/Obitra.mrv" + Pdi +
                ", which is never overwritten. Please choose another file."},
        MessageCase{
            "CannotWriteTheMarksDatabase",
            [] {
                // The kind in the fourth member chooses the words before the protected file's
                // name; the rest of the sentence is the same as for the register.
                return messages::cannotWrite("m.png", {SaveResult::Status::Protected,
                                                       {},
                                                       "/d/marks.sqlite",
                                                       ProtectedFiles::Kind::MarksDatabase});
            },
            "Cannot write m.png: it is the marks database /d/marks.sqlite, which is never overwritten. "
            "Please choose another file.",
            "Cannot write " + Fsi + "m.png" + Pdi + ": it is the marks database " + Fsi + "/d/marks.sqlite" +
                Pdi + ", which is never overwritten. Please choose another file."},
        MessageCase{
            "CannotWriteAFileOfTheMarksDatabase",
            [] {
                // Here the file to be written and the protected one differ: SQLite keeps its
                // write-ahead log beside the database under the name with "-wal" added. The
                // message has to name both, the log as the target and the database it belongs to.
                return messages::cannotWrite("/d/marks.sqlite-wal", {SaveResult::Status::Protected,
                                                                     {},
                                                                     "/d/marks.sqlite",
                                                                     ProtectedFiles::Kind::MarksSideFile});
            },
            "Cannot write /d/marks.sqlite-wal: it is a file of the marks database /d/marks.sqlite, "
            "which is never overwritten. Please choose another file.",
            "Cannot write " + Fsi + "/d/marks.sqlite-wal" + Pdi + ": it is a file of the marks database " +
                Fsi + "/d/marks.sqlite" + Pdi + ", which is never overwritten. Please choose another file."},
        MessageCase{"CannotOpenSaysTheSystemsReason",
                    [] {
                        // Built by hand because open() passes no error number. With EACCES the
                        // same failure gains a second line holding the system's wording, where the
                        // CannotOpen case ends after its first.
                        return messages::of(
                            Notice{Notice::What::CannotOpenFile, {"a.mrv"}, Failure::CannotOpen, EACCES});
                    },
                    "Cannot open file a.mrv.\nPermission denied",
                    "Cannot open file " + Fsi + "a.mrv" + Pdi + ".\nPermission denied"},
        MessageCase{"BadSourceDateEpoch", [] { return messages::badSourceDateEpoch(); },
                    "SOURCE_DATE_EPOCH must be a whole number of seconds",
                    "SOURCE_DATE_EPOCH must be a whole number of seconds"}),
    caseName<MessageCase>);

// A file name is put in as it stands, never read for places of its own.
TEST(UserMessage, PutsTextsInAsTheyStand) {
    // The name holds "%1" and "%2", which a second round of QString::arg over the finished text
    // would take for places to fill.
    const UserMessage m = open("100%1 %2.mrv", Failure::Changed);
    EXPECT_EQ(m.plain(), "Cannot open file 100%1 %2.mrv.\nThe file changed while it was read.");
    // The first text belongs to %1 alone. QString::arg would fill the lowest-numbered place it
    // finds and give "50% of x done"; here "%3" has to stay, as does the bare percent sign.
    EXPECT_EQ(UserMessage("50% of %3 done").arg("x").plain(), "50% of %3 done");
    QString parts;
    // Brackets mark the inserted parts, which proves that the whole name arrives as one part and
    // is not split at its percent signs. How the fixed text is divided does not matter, since its
    // pieces are simply joined again.
    m.eachPart([&](const QString& text, bool inserted) { parts += inserted ? "[" + text + "]" : text; });
    EXPECT_EQ(parts, "Cannot open file [100%1 %2.mrv].\nThe file changed while it was read.");
    // A line of its own keeps its texts isolated too.
    EXPECT_EQ(UserMessage("%1 cannot be imported:")
                  .inserted("a.csv")
                  .line(UserMessage("%1 here").inserted("b"))
                  .forDisplay(),
              Fsi + "a.csv" + Pdi + " cannot be imported:\n" + Fsi + "b" + Pdi + " here");
}

TEST(BrowserTexts, ReadExactly) {
    // The strings are compared whole, so the two blanks that end each letter hint count: trimming
    // them would fail the test. The last three entries differ only in the task, which supplies the
    // words after "memory to".
    const std::pair<QString, QString> cases[] = {
        {messages::text(BrowserText::Caption), "Tolvane County Death Records - Brenholm"},
        {messages::text(BrowserText::CaptionWithYears, {"1892", "1915"}),
         "Tolvane County Death Records - Brenholm (1892 - 1915)"},
        {messages::text(BrowserText::Any), "Any"},
        {messages::text(BrowserText::Find), "Find"},
        {messages::text(BrowserText::FindNext), "Find next"},
        {messages::text(BrowserText::LetterHint, {"A"}),
         "Jumps to first name beginning with the letter \"A\"  "},
        {messages::text(BrowserText::NoNamesHint, {"Q"}), "No names begin with the letter \"Q\"  "},
        {messages::text(BrowserText::WholeRegister), "Whole Register"},
        {messages::text(BrowserText::RecordOnView), "Record on View"},
        {messages::text(BrowserText::PrintList), "Print List"},
        {messages::outOfMemory(messages::MemoryTask::Search).plain(),
         "There is not enough memory to search."},
        {messages::outOfMemory(messages::MemoryTask::ExportTheRecords).plain(),
         "There is not enough memory to export the records."},
        {messages::outOfMemory(messages::MemoryTask::FindTheRelatedRecords).plain(),
         "There is not enough memory to find the related records."},
    };
    // EXPECT_EQ does not stop the test, so one run reports each text that differs and not just the
    // first.
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

// The wording depends on the pair of criterion and reason: Empty reads differently for the
// surname, the given names and the parent, and ToYear has one sentence for a value that is no year
// and another for a year before the from year.
TEST(CriteriaProblems, ReadExactly) {
    using Why = CriteriaProblem::Why;
    // The expected texts are plain ASCII, so reading them as Latin-1 below gives exactly the same
    // characters.
    const std::pair<CriteriaProblem, const char*> cases[] = {
        {{Criterion::None, Why::NoCriterion}, "Give at least one criterion to search for."},
        {{Criterion::Surname, Why::Empty}, "The surname is empty."},
        {{Criterion::Surname, Why::NoLetterToSound},
         "A surname to sound like needs at least one letter from a to z."},
        {{Criterion::Given, Why::Empty}, "The given names are empty or only blanks."},
        {{Criterion::Parent, Why::Empty}, "The parent's name is empty."},
        {{Criterion::Place, Why::Empty}, "The place of death is empty."},
        {{Criterion::Interment, Why::Empty}, "The place of interment is empty."},
        {{Criterion::Cause, Why::Empty}, "The cause of death is empty."},
        {{Criterion::Anywhere, Why::Empty}, "The text to find anywhere is empty."},
        {{Criterion::FromYear, Why::NotAYear}, "The from year must be a whole number from 1 to 9999."},
        {{Criterion::ToYear, Why::NotAYear}, "The to year must be a whole number from 1 to 9999."},
        {{Criterion::ToYear, Why::ToBeforeFrom}, "The to year is before the from year."},
    };
    // The expected text is added to a failure's output to tell which entry of the table it came
    // from.
    for (const auto& [problem, text] : cases)
        EXPECT_EQ(messages::criteriaProblem(problem), QString::fromLatin1(text)) << text;
}

} // namespace
