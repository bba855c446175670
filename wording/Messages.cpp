/*
 * Turns codes for what happened (a notice, a wrong criterion, a problem with the marks or a mark
 * file, a failed save, a lack of memory) into sentences in the program's language. Typically a
 * switch picks the source text, the text is translated in the context "Messages", and its places
 * are filled from the fields that came with the code. Paths and other outside texts often go in
 * with inserted() instead of arg(), so that a caller going through the parts can tell them from
 * the sentence. Grouped numbers follow Translation::installed(), so the result depends on the
 * translation in use at the time of the call.
 */
#include "Messages.h"

#include "MarkDatabase.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cstring>

namespace messages {

namespace {

// Gives the functions below a tr() with the context "Messages". The QT_TRANSLATE_NOOP texts
// further down name the same context; under another one their translations would not be found.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The line under "Cannot open file NAME." that says why, or nothing when there is nothing to add.
QString readFailureReason(RegisterReadResult::Failure failure, int error) {
    // There is no default, so a compiler that checks switches over enumerations can point out a
    // Failure without a case.
    switch (failure) {
    case RegisterReadResult::Failure::TooLarge:
        return Words::tr("The file is larger than any register can be (2 GiB).");
    case RegisterReadResult::Failure::OutOfMemory: return Words::tr("There is not enough memory to load it.");
    case RegisterReadResult::Failure::Changed: return Words::tr("The file changed while it was read.");
    case RegisterReadResult::Failure::NotAFile: return Words::tr("It is neither a file nor a pipe.");
    case RegisterReadResult::Failure::NoData: return Words::tr("Nothing came through the pipe.");
    // The only case that uses error, an errno value. With 0 there is nothing to explain, and the
    // break leads to the empty string at the end.
    case RegisterReadResult::Failure::CannotOpen:
        // The system's own words ("No such file or directory").
        if (error != 0)
            return QString::fromLocal8Bit(std::strerror(error));
        break;
    case RegisterReadResult::Failure::None: break;
    }
    return {};
}

// value() gives an empty string for an index past the end, so a notice with too few texts makes a
// sentence with a gap and not an access out of range.
QString at(const QStringList& texts, qsizetype i) { return texts.value(i); }

// A number of pages with its thousands grouped as the program's language groups them ("500,000").
QString pageCount(const QString& number) {
    // The digits must come plain: toULongLong gives 0 for a text it cannot read, and "500,000"
    // with its comma is such a text.
    return Translation::installed().locale().toString(number.toULongLong());
}

} // namespace

// The field what picks the sentence and texts fills it by position, so whoever makes a Notice must
// keep the order used here. The fields failure and error count for CannotOpenFile alone.
UserMessage of(const Notice& notice) {
    const QStringList& t = notice.texts;
    switch (notice.what) {
    case Notice::What::CannotOpenFile: {
        // The name goes in with inserted() so that it stays apart from the sentence; mrv-tool
        // relies on this to put its own form of the name there.
        UserMessage message = UserMessage(Words::tr("Cannot open file %1.")).inserted(at(t, 0));
        // Without a reason the message stays as it is: CannotOpen with error 0, for example, ends
        // after "Cannot open file NAME."
        if (const QString reason = readFailureReason(notice.failure, notice.error); !reason.isEmpty())
            message.line(reason);
        return message;
    }
    case Notice::What::DateNotValid:
        // The boxes as they stand, whatever the user typed into them.
        return UserMessage(Words::tr("Date \"%1 %2, %3\" is not valid.  Please check it."))
            .inserted(at(t, 0))
            .inserted(at(t, 1))
            .inserted(at(t, 2));
    case Notice::What::DateNotFound: return Words::tr("Date not found");
    case Notice::What::NumberOutOfPageRange: return Words::tr("Number out of page range");
    case Notice::What::BookDoesNotContainPage:
        // The book comes first in texts, then the page: {"12", "340"} gives "Book 12 does not
        // contain Page 340".
        return UserMessage(Words::tr("Book %1 does not contain Page %2")).arg(at(t, 0)).arg(at(t, 1));
    case Notice::What::PrintListEmpty: return Words::tr("The Print List is empty.");
    // The text is the whole message, passed on untranslated as the sender worded it.
    case Notice::What::PrinterFailed: return at(t, 0);
    // The count arrives as text: "1200" becomes "This will print 1,200 pages." in English,
    // followed by the question.
    case Notice::What::ManyPagesToPrint:
        return UserMessage(Words::tr("This will print %1 pages."))
            .arg(pageCount(at(t, 0)))
            .line(Words::tr("Do you want to go on?"));
    }
    return {};
}

// Takes the number itself, where the question before printing gets it as text in a notice. It is
// made text here so that pageCount groups both in the same way.
UserMessage manyPagesToPreview(std::size_t pages) {
    return UserMessage(Words::tr("The preview holds %1 pages."))
        .arg(pageCount(QString::number(pages)))
        .line(Words::tr("Do you want to open it?"));
}

// The caption with years and the two letter hints read t; the other texts ignore it.
QString text(BrowserText what, const QStringList& t) {
    switch (what) {
    case BrowserText::Caption: return Words::tr("Tolvane County Death Records - Brenholm");
    case BrowserText::CaptionWithYears:
        // arg() with two values fills both places in one pass, so a % in the first text is not
        // taken for a place to fill. {"1880", "1950"} ends the caption in "(1880 - 1950)".
        return Words::tr("Tolvane County Death Records - Brenholm (%1 - %2)").arg(at(t, 0), at(t, 1));
    case BrowserText::Any: return Words::tr("Any");
    case BrowserText::Find: return Words::tr("Find");
    case BrowserText::FindNext: return Words::tr("Find next");
    case BrowserText::LetterHint:
        // The two blanks at the end belong to the source text, by which the translation is looked
        // up; without them the entry would no longer match.
        return Words::tr("Jumps to first name beginning with the letter \"%1\"  ").arg(at(t, 0));
    case BrowserText::NoNamesHint: return Words::tr("No names begin with the letter \"%1\"  ").arg(at(t, 0));
    case BrowserText::WholeRegister: return Words::tr("Whole Register");
    case BrowserText::RecordOnView: return Words::tr("Record on View");
    case BrowserText::PrintList: return Words::tr("Print List");
    }
    return {};
}

// Call it only for a save that failed: the status is compared with Protected alone, and any other
// status gives the general sentence with result.reason.
UserMessage cannotWrite(const QString& path, const SaveResult& result) {
    if (result.status != SaveResult::Status::Protected)
        return UserMessage(Words::tr("Cannot write %1: %2")).inserted(path).arg(result.reason);
    const std::string& file = result.protectedPath;
    // protectedPath holds the name as bytes; decodeName turns them into a QString by Qt's rule for
    // file names on the platform.
    const QString named = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    QString text;
    // In each text %1 is the file the user asked for. %2 is the protected register or database;
    // for a side file it is the database that file belongs to, so protectedPath is read as the
    // path of the database.
    switch (result.protectedKind) {
    case ProtectedFiles::Kind::Register:
        text = Words::tr("Cannot write %1: it is the register %2, which is never overwritten. Please choose "
                         "another file.");
        break;
    case ProtectedFiles::Kind::MarksDatabase:
        text = Words::tr("Cannot write %1: it is the marks database %2, which is never overwritten. Please "
                         "choose another file.");
        break;
    case ProtectedFiles::Kind::MarksSideFile:
        text = Words::tr("Cannot write %1: it is a file of the marks database %2, which is never "
                         "overwritten. Please choose another file.");
        break;
    }
    // Filled in the order of the numbers, the path asked for before the protected one. Swapped,
    // the sentence would still read well but name the wrong file.
    return UserMessage(text).inserted(path).inserted(named);
}

namespace {

// The longest note the marks database keeps, its digits grouped as the language in use groups them
// (English, as mrv-tool says it, where no translation is installed).
QString noteLimit() { return Translation::installed().locale().toString(qlonglong(MaxNoteLength)); }

// The problem's source text (English), marked for the translations.
const char* criteriaProblemSource(const CriteriaProblem& problem) {
    using Why = CriteriaProblem::Why;
    // The reason decides first. Each one but Empty returns from this switch; Empty breaks out to
    // the second, where the criterion picks the text.
    switch (problem.why) {
    // QT_TRANSLATE_NOOP leaves the English literal as it is and only marks it for the translation
    // tools. The translation itself happens in the two criteriaProblem() functions, which share
    // these texts.
    case Why::NoCriterion: return QT_TRANSLATE_NOOP("Messages", "Give at least one criterion to search for.");
    case Why::NoLetterToSound:
        return QT_TRANSLATE_NOOP("Messages",
                                 "A surname to sound like needs at least one letter from a to z.");
    case Why::NoLetterInPattern:
        return QT_TRANSLATE_NOOP("Messages", "The surname pattern has no letter, digit, * or ?.");
    case Why::NoLetterOrDigit: return QT_TRANSLATE_NOOP("Messages", "The surname has no letter or digit.");
    case Why::ToBeforeFrom:
        // One reason serves ages and years: with ToAge the text speaks of ages, with any other
        // criterion of years.
        return problem.criterion == Criterion::ToAge
                   ? QT_TRANSLATE_NOOP("Messages", "The to age is below the from age.")
                   : QT_TRANSLATE_NOOP("Messages", "The to year is before the from year.");
    case Why::NotAYear:
        // A criterion other than FromYear is worded as the to year.
        return problem.criterion == Criterion::FromYear
                   ? QT_TRANSLATE_NOOP("Messages", "The from year must be a whole number from 1 to 9999.")
                   : QT_TRANSLATE_NOOP("Messages", "The to year must be a whole number from 1 to 9999.");
    case Why::NotAnAge:
        // The %1 stays open here. withArgs() fills it after the translation, since the lookup
        // needs the source text with its %1 in place.
        return problem.criterion == Criterion::FromAge
                   ? QT_TRANSLATE_NOOP("Messages", "The from age must be a whole number from 0 to %1.")
                   : QT_TRANSLATE_NOOP("Messages", "The to age must be a whole number from 0 to %1.");
    case Why::Empty: break;
    }
    switch (problem.criterion) {
    case Criterion::Surname: return QT_TRANSLATE_NOOP("Messages", "The surname is empty.");
    case Criterion::Given: return QT_TRANSLATE_NOOP("Messages", "The given names are empty or only blanks.");
    case Criterion::Parent: return QT_TRANSLATE_NOOP("Messages", "The parent's name is empty.");
    case Criterion::Place: return QT_TRANSLATE_NOOP("Messages", "The place of death is empty.");
    case Criterion::Interment: return QT_TRANSLATE_NOOP("Messages", "The place of interment is empty.");
    case Criterion::Cause: return QT_TRANSLATE_NOOP("Messages", "The cause of death is empty.");
    case Criterion::Anywhere: return QT_TRANSLATE_NOOP("Messages", "The text to find anywhere is empty.");
    // Criteria without a text for Empty, such as the years and ages, end in the empty string
    // below.
    default: break;
    }
    return "";
}

// Only the age texts have a place to fill. On the others arg() would change nothing but make Qt
// print a warning about a missing argument.
QString withArgs(const CriteriaProblem& problem, QString text) {
    return problem.why == CriteriaProblem::Why::NotAnAge ? text.arg(MaxAge) : text;
}

} // namespace

// Translates with tr(), that is, by the translators installed in the application.
QString criteriaProblem(const CriteriaProblem& problem) {
    return withArgs(problem, Words::tr(criteriaProblemSource(problem)));
}

// For a caller with a Translation at hand: words is asked directly, so the result does not depend
// on what tr() would give. The context has to be spelled out, as there is no tr() to supply it.
QString criteriaProblem(const CriteriaProblem& problem, const Translation& words) {
    return withArgs(problem, words.text("Messages", criteriaProblemSource(problem)));
}

// Gives a clause and not a sentence, in lower case and without a full stop, because markProblem()
// puts it after a colon.
QString missingFolder(const QString& variable) {
    // HOME needs words of its own, as the general text would read "neither HOME nor HOME".
    if (variable == QLatin1String("HOME"))
        return Words::tr("HOME is not set to an absolute path, and the system names no home folder for "
                         "this user");
    return Words::tr("neither %1 nor HOME is set to an absolute path, and the system names no home folder "
                     "for this user")
        .arg(variable);
}

// The texts worded here begin in lower case and have no full stop. What p.text and p.number hold
// changes from case to case: the text may be a whole message, a column or a value from the file,
// and the number a limit, another line or a count.
UserMessage markFileProblem(const MarkFileProblem& p) {
    using What = MarkFileProblem::What;
    // Line numbers stay plain digits, 12345 and not 12,345, while the lengths and counts below are
    // grouped as the language does it.
    const QString line = QString::number(p.line);
    switch (p.what) {
    // Here p.text is the whole message and is shown untranslated.
    case What::CannotRead: return UserMessage(p.text);
    case What::NotUtf8: return Words::tr("the file is not UTF-8 text");
    case What::Empty: return Words::tr("the file is empty; a mark file starts with its column titles");
    case What::QuoteNotClosed:
        return UserMessage(Words::tr("line %1: a quoted field is not closed")).arg(line);
    case What::NoColumn:
        return UserMessage(Words::tr("line %1: there is no column \"%2\"")).arg(line).arg(p.text);
    case What::LineTooLong:
        // Here p.number is the greatest length of a line, in characters.
        return UserMessage(Words::tr("line %1 is longer than %2 characters; the file is not read further"))
            .arg(line)
            .arg(Translation::installed().locale().toString(p.number));
    // Here p.text names the column. It is put in lower case to stand in the middle of the
    // sentence, so "Note" gives "the note is longer than", and the limit shown is the one for
    // notes.
    case What::FieldTooLong:
        return UserMessage(Words::tr("line %1: the %2 is longer than %3 characters"))
            .arg(line)
            .arg(p.text.toLower())
            .arg(noteLimit());
    case What::BadStar:
        // The value found in the file goes in with inserted(), as a text from outside; the status
        // below is treated alike.
        return UserMessage(Words::tr("line %1: the star \"%2\" is not yes or no")).arg(line).inserted(p.text);
    case What::BadStatus:
        return UserMessage(Words::tr("line %1: the status \"%2\" is not to do, confirmed or not mine"))
            .arg(line)
            .inserted(p.text);
    case What::NoteTooLong:
        return UserMessage(Words::tr("line %1: the note is longer than %2 characters"))
            .arg(line)
            .arg(noteLimit());
    case What::SameRecord:
        return UserMessage(Words::tr("line %1: the same record as line %2"))
            .arg(line)
            .arg(QString::number(p.number));
    // Here p.number counts the lines left out, and p.line is not used.
    case What::MoreLines:
        return Words::tr("and %1 more lines that cannot be read")
            .arg(Translation::installed().locale().toString(p.number));
    }
    return {};
}

// Each case fills its places in the order of their numbers; where the text names the database,
// p.path comes first as %1. The wording also tells the user what still works, whether marks are
// shown and whether they can be changed, so it must agree with what the marks code does in that
// state.
UserMessage markProblem(const MarkProblem& p) {
    using What = MarkProblem::What;
    UserMessage m;
    switch (p.what) {
    // Returns at once, so that "The change was not saved." is not put before an empty message.
    case What::None: return {};
    case What::ReadOnly:
        m = UserMessage(
                Words::tr("The marks database %1 is read-only. Marks are shown but cannot be changed."))
                .inserted(p.path);
        break;
    case What::CannotOpen:
        m = UserMessage(Words::tr("The marks database %1 cannot be opened (%2). Marks are not shown and "
                                  "cannot be saved; the file is left as it is."))
                .inserted(p.path);
        // The reason takes %2 because the path has already filled %1; the other way round the two
        // would change places.
        m.arg(p.reason);
        break;
    case What::NotMarks:
        m = UserMessage(Words::tr("%1 is not a marks database. Marks are not shown and cannot be saved; the "
                                  "file is left as it is."))
                .inserted(p.path);
        break;
    case What::IsTheRegister:
        m = UserMessage(Words::tr("The marks database %1 is the register %2, which is never written. Marks "
                                  "are not shown and cannot be saved; the file is left as it is."))
                .inserted(p.path);
        // Both paths are shown, since one file can be reached by two names and the user may not
        // see that they are the same.
        m.inserted(p.registerPath);
        break;
    case What::SideFileIsRegister:
        m = UserMessage(
                Words::tr(
                    "The marks database %1 cannot be used: %2 beside it is the register %3, which is never "
                    "written. Marks are not shown and cannot be saved; the files are left as they are."))
                .inserted(p.path);
        // Three names in the order of the text: the database, the file beside it, then the
        // register.
        m.inserted(p.file);
        m.inserted(p.registerPath);
        break;
    case What::NotAFile:
        m = UserMessage(Words::tr("The marks database %1 is not a file. Marks are not shown and cannot be "
                                  "saved; the file is left as it is."))
                .inserted(p.path);
        break;
    // SQLite keeps journals in files beside a database, under names made from its own, and would
    // take a file of such a name for its own. A foreign file there therefore keeps the whole
    // database from being used.
    case What::ForeignSideFile:
        m = UserMessage(
                Words::tr("The marks database %1 cannot be used: %2 beside it is no file SQLite made for it. "
                          "Marks are not shown and cannot be saved; the files are left as they are."))
                .inserted(p.path);
        m.inserted(p.file);
        break;
    // Unlike the other cases in which marks are not shown, this one asks for another try, as the
    // other program may let go of the file.
    case What::HeldByAnother:
        m = UserMessage(Words::tr("The marks database %1 is held by another program (%2). Marks are not "
                                  "shown and cannot be saved; try again later."))
                .inserted(p.path);
        m.arg(p.reason);
        break;
    case What::Unreadable:
        m = UserMessage(Words::tr("The marks database %1 cannot be read (%2). Marks are not shown and cannot "
                                  "be saved; the file is left as it is."))
                .inserted(p.path);
        m.arg(p.reason);
        break;
    // Has no reason to give; CannotCreate below says the same with one.
    case What::CannotBeCreated:
        m = UserMessage(Words::tr("The marks database %1 cannot be created. Marks cannot be saved."))
                .inserted(p.path);
        break;
    // Differs from CannotBeCreated in that the database exists: its marks are still shown, and
    // only changes are refused.
    case What::CannotBeWritten:
        m = UserMessage(
                Words::tr(
                    "The marks database %1 cannot be written (%2). Marks are shown but cannot be changed."))
                .inserted(p.path);
        m.arg(p.reason);
        break;
    case What::FolderCannotBeMade:
        m = UserMessage(Words::tr("The marks database %1 cannot be created: its folder cannot be made. Marks "
                                  "cannot be saved."))
                .inserted(p.path);
        break;
    case What::CannotCreate:
        m = UserMessage(Words::tr("The marks database %1 cannot be created (%2). Marks cannot be saved."))
                .inserted(p.path);
        m.arg(p.reason);
        break;
    case What::CannotMakeReady:
        m = UserMessage(Words::tr("The marks database %1 cannot be made ready (%2). Marks cannot be saved."))
                .inserted(p.path);
        m.arg(p.reason);
        break;
    // p.number is the format of the database and SchemaVersion the one this program knows. The
    // marks can still be shown here; NewerFormatUnreadable is for a format that cannot be read at
    // all.
    case What::NewerFormatReadable:
        m = UserMessage(
                Words::tr("The marks database %1 was written by a newer version of this program (format %2; "
                          "this version knows format %3). Marks are shown but cannot be changed."))
                .inserted(p.path);
        m.arg(QString::number(p.number));
        m.arg(QString::number(MarkDatabase::SchemaVersion));
        break;
    case What::NewerFormatUnreadable:
        m = UserMessage(Words::tr("The marks database %1 was written by a newer version of this program "
                                  "(format %2) and cannot be read by this one. Marks are not shown and "
                                  "cannot be saved; the file is left as it is."))
                .inserted(p.path);
        m.arg(QString::number(p.number));
        break;
    // What can be read is still shown, whereas with TablesUnreadable below no marks are shown.
    case What::Damaged:
        m = UserMessage(Words::tr("The marks database %1 is damaged. Marks are shown as far as they can be "
                                  "read but cannot be changed; the file is left as it is."))
                .inserted(p.path);
        break;
    case What::TablesUnreadable:
        m = UserMessage(Words::tr("The marks database %1 is damaged (its tables cannot be read). Marks are "
                                  "not shown and cannot be saved; the file is left as it is."))
                .inserted(p.path);
        break;
    // This text and that of ChangeReadOnly already say that the change was not saved, so setting
    // changeNotSaved with them would say it twice.
    case What::Busy:
        m = UserMessage(Words::tr("The marks database %1 is busy: another program is writing to it. The "
                                  "change was not saved; try again."))
                .inserted(p.path);
        break;
    case What::ChangeReadOnly:
        m = UserMessage(Words::tr("The marks database %1 is read-only. The change was not saved."))
                .inserted(p.path);
        break;
    case What::ChangeFailed:
        m = UserMessage(Words::tr("The change could not be saved in the marks database %1 (%2)."))
                .inserted(p.path);
        m.arg(p.reason);
        break;
    case What::MarksUnreadable:
        m = UserMessage(Words::tr("The marks cannot be read from %1 (%2).")).inserted(p.path);
        m.arg(p.reason);
        break;
    case What::NoFolder:
        // Here p.file holds the name of an environment variable and not a file. XDG_DATA_HOME
        // gives "can be found: neither XDG_DATA_HOME nor HOME is set to an absolute path ...";
        // when it is empty, the message says that none is named.
        m = p.file.isEmpty()
                ? UserMessage(Words::tr("No folder for the marks database can be found: none is named. "
                                        "Marks are not shown and cannot be saved."))
                : UserMessage(Words::tr("No folder for the marks database can be found: %1. Marks are "
                                        "not shown and cannot be saved."))
                      .arg(missingFolder(p.file));
        break;
    case What::NoteTooLong:
        m = UserMessage(Words::tr("The note is longer than %1 characters; it was not saved."))
                .arg(noteLimit());
        break;
    case What::NoSuchRecord:
        // The record's number is shown as plain digits, as line numbers are, and not grouped.
        m = UserMessage(Words::tr("There is no record %1 in this register.")).arg(QString::number(p.number));
        break;
    case What::OnlyRegularFile:
        m = UserMessage(Words::tr("Marks are kept only for a register in a regular file."));
        break;
    case What::NoRegisterOnView: m = UserMessage(Words::tr("No register is on view.")); break;
    }
    // Stands after the switch so that a problem of any kind but None can carry it. The blank is
    // added outside the translated text, so a translation cannot lose it and run the two sentences
    // together.
    if (p.changeNotSaved)
        m.before(Words::tr("The change was not saved.") + QLatin1Char(' '));
    return m;
}

UserMessage badSourceDateEpoch() { return Words::tr("SOURCE_DATE_EPOCH must be a whole number of seconds"); }

// Each task has a full sentence of its own, since a verb put into a common frame could not follow
// the word order of other languages. A new MemoryTask needs a case here, or its message comes out
// empty.
UserMessage outOfMemory(MemoryTask task) {
    switch (task) {
    case MemoryTask::Search: return Words::tr("There is not enough memory to search.");
    case MemoryTask::ListTheMatches: return Words::tr("There is not enough memory to list the matches.");
    case MemoryTask::FindTheNextMatch: return Words::tr("There is not enough memory to find the next match.");
    case MemoryTask::FindThePreviousMatch:
        return Words::tr("There is not enough memory to find the previous match.");
    case MemoryTask::ExportTheRecords: return Words::tr("There is not enough memory to export the records.");
    case MemoryTask::FindTheRelatedRecords:
        return Words::tr("There is not enough memory to find the related records.");
    case MemoryTask::ImportTheTranscription:
        return Words::tr("There is not enough memory to import the transcription.");
    case MemoryTask::PublishTheRecords:
        return Words::tr("There is not enough memory to publish the records.");
    case MemoryTask::PrintTheIndex: return Words::tr("There is not enough memory to print the index.");
    case MemoryTask::PrintTheList: return Words::tr("There is not enough memory to print the list.");
    case MemoryTask::OpenTheStatisticsWindow:
        return Words::tr("There is not enough memory to open the Statistics window.");
    case MemoryTask::SaveTheChart: return Words::tr("There is not enough memory to save the chart.");
    case MemoryTask::CopyTheChart: return Words::tr("There is not enough memory to copy the chart.");
    case MemoryTask::PrintTheChart: return Words::tr("There is not enough memory to print the chart.");
    case MemoryTask::ExportTheTable: return Words::tr("There is not enough memory to export the table.");
    case MemoryTask::ListTheRecords: return Words::tr("There is not enough memory to list the records.");
    case MemoryTask::CountTheseRecords:
        return Words::tr("There is not enough memory to count these records.");
    }
    return {};
}

} // namespace messages
