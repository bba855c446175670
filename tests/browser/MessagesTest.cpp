// Every message the user sees, byte for byte, as plain text and as a box shows it (the texts taken from
// the user or the file isolated for bidirectional display).
#include "Messages.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <ostream>

namespace {

using Failure = RegisterReadResult::Failure;

// U+2068 and U+2069 are invisible on screen, so the expected texts splice them in by name to show
// where an isolated part starts and ends. The first lets the enclosed text take its direction from
// its own first strong character, and the second closes it. Each opened isolate in the table below
// is closed again before the punctuation that follows, so a right-to-left file name cannot reorder
// the rest of the sentence.
const QString Fsi = QString(QChar(0x2068));
const QString Pdi = QString(QChar(0x2069));

// One expected message in both renderings. The message is kept as a callable, not a value, so it
// is built inside the running test and a failure while building it is reported against that case.
struct MessageCase {
    const char* name;
    std::function<UserMessage()> make;
    // Expected from plain(): the same words without any isolate characters.
    QString plain;
    // Expected from forDisplay(): it differs from the plain text by the isolates alone, and equals
    // it when the message quotes nothing that needs them.
    QString shown;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter, so it must stay in the namespace of the case type.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, ReadsExactly) {
    // Both renderings are taken from one message object, so asking for the first must not disturb
    // the second.
    const UserMessage m = GetParam().make();
    EXPECT_EQ(m.plain(), GetParam().plain);
    EXPECT_EQ(m.forDisplay(), GetParam().shown);
}

// File names, paths and the parts of a typed date are expected inside isolates; the system's
// reasons, book and page numbers and fixed wording are not. An empty name still gets its pair, so
// the plain text ends in "file ." and the display text has the two marks side by side. The three
// parts of a date are isolated one by one, with the space and comma between them left outside.
// Spacing counts too: the date message has two spaces before "Please".
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageTest,
    testing::Values(
        MessageCase{"CannotOpen", [] { return messages::cannotOpenFile("Obitra.mrv", Failure::CannotOpen); },
                    "Cannot open file Obitra.mrv.", "Cannot open file " + Fsi + "Obitra.mrv" + Pdi + "."},
        MessageCase{"CannotOpenSaysTheSystemsReason",
                    [] { return messages::cannotOpenFile("a.mrv", Failure::CannotOpen, EACCES); },
                    "Cannot open file a.mrv.\nPermission denied",
                    "Cannot open file " + Fsi + "a.mrv" + Pdi + ".\nPermission denied"},
        MessageCase{"CannotOpenWithoutAName",
                    [] { return messages::cannotOpenFile("", Failure::CannotOpen); }, "Cannot open file .",
                    "Cannot open file " + Fsi + Pdi + "."},
        MessageCase{"TooLargeSaysWhy", [] { return messages::cannotOpenFile("big.mrv", Failure::TooLarge); },
                    "Cannot open file big.mrv.\nThe file is larger than any register can be (2 GiB).",
                    "Cannot open file " + Fsi + "big.mrv" + Pdi +
                        ".\nThe file is larger than any register can be (2 GiB)."},
        MessageCase{"OutOfMemorySaysWhy",
                    [] { return messages::cannotOpenFile("a.mrv", Failure::OutOfMemory); },
                    "Cannot open file a.mrv.\nThere is not enough memory to load it.",
                    "Cannot open file " + Fsi + "a.mrv" + Pdi + ".\nThere is not enough memory to load it."},
        MessageCase{"ChangedSaysWhy", [] { return messages::cannotOpenFile("a.mrv", Failure::Changed); },
                    "Cannot open file a.mrv.\nThe file changed while it was read.",
                    "Cannot open file " + Fsi + "a.mrv" + Pdi + ".\nThe file changed while it was read."},
        MessageCase{"NotAFileSaysWhy", [] { return messages::cannotOpenFile("/dev/tty", Failure::NotAFile); },
                    "Cannot open file /dev/tty.\nIt is neither a file nor a pipe.",
                    "Cannot open file " + Fsi + "/dev/tty" + Pdi + ".\nIt is neither a file nor a pipe."},
        MessageCase{"NoDataSaysWhy", [] { return messages::cannotOpenFile("p.mrv", Failure::NoData); },
                    "Cannot open file p.mrv.\nNothing came through the pipe.",
                    "Cannot open file " + Fsi + "p.mrv" + Pdi + ".\nNothing came through the pipe."},
        MessageCase{"DateNotValid", [] { return messages::dateNotValid("February", "30", "1900"); },
                    "Date \"February 30, 1900\" is not valid.  Please check it.",
                    "Date \"" + Fsi + "February" + Pdi + " " + Fsi + "30" + Pdi + ", " + Fsi + "1900" + Pdi +
                        "\" is not valid.  Please check it."},
        MessageCase{"DateNotFound", [] { return messages::dateNotFound(); }, "Date not found",
                    "Date not found"},
        MessageCase{"NumberOutOfPageRange", [] { return messages::numberOutOfPageRange(); },
                    "Number out of page range", "Number out of page range"},
        MessageCase{"BookDoesNotContainPage", [] { return messages::bookDoesNotContainPage("2", 7); },
                    "Book 2 does not contain Page 7", "Book 2 does not contain Page 7"},
        MessageCase{"PrintListEmpty", [] { return messages::printListEmpty(); }, "The Print List is empty.",
                    "The Print List is empty."},
        MessageCase{"CannotWrite",
                    [] {
                        // With status Failed the second member carries the reason, which follows
                        // the colon as it is; the path of a protected file stays empty because
                        // none is involved.
                        return messages::cannotWrite(
                            "/tmp/x.csv", {SaveResult::Status::Failed, "No space left on device", {}});
                    },
                    "Cannot write /tmp/x.csv: No space left on device",
                    "Cannot write " + Fsi + "/tmp/x.csv" + Pdi + ": No space left on device"},
        MessageCase{
            "CannotWriteTheRegister",
            [] {
                // With status Protected the roles turn round: the reason is empty and the third
                // member names the file being guarded. The kind is left out here, and the expected
                // wording is then the one for a register.
                return messages::cannotWrite("x.csv", {SaveResult::Status::Protected, {}, "/r/Obitra.mrv"});
            },
            "Cannot write x.csv: it is the register /r/Obitra.mrv, which is never overwritten. Please "
            "choose another file.",
            "Cannot write " + Fsi + "x.csv" + Pdi + ": it is the register " + Fsi + "/r/Obitra.mrv" + Pdi +
                ", which is never overwritten. Please choose another file."},
        MessageCase{
            "CannotWriteTheMarksDatabase",
            [] {
                // The kind picks the noun phrase, "the marks database" in place of "the register".
                // The chosen target and the guarded file have different names, so the message has
                // to give both, each in its own isolates.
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
                // For a side file the third member is still the database itself, not the side
                // file. The target "/d/marks.sqlite-wal" therefore opens the sentence and
                // "/d/marks.sqlite" explains what it belongs to.
                return messages::cannotWrite("/d/marks.sqlite-wal", {SaveResult::Status::Protected,
                                                                     {},
                                                                     "/d/marks.sqlite",
                                                                     ProtectedFiles::Kind::MarksSideFile});
            },
            "Cannot write /d/marks.sqlite-wal: it is a file of the marks database /d/marks.sqlite, "
            "which is never overwritten. Please choose another file.",
            "Cannot write " + Fsi + "/d/marks.sqlite-wal" + Pdi + ": it is a file of the marks database " +
                Fsi + "/d/marks.sqlite" + Pdi + ", which is never overwritten. Please choose another file."}),
    caseName<MessageCase>);

} // namespace
