#include "Messages.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace messages {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The line under "Cannot open file NAME." that says why, or nothing when there is nothing to add.
QString readFailureReason(RegisterReadResult::Failure failure, int error) {
    switch (failure) {
    case RegisterReadResult::Failure::TooLarge:
        return Words::tr("The file is larger than any register can be (2 GiB).");
    case RegisterReadResult::Failure::OutOfMemory: return Words::tr("There is not enough memory to load it.");
    case RegisterReadResult::Failure::Changed: return Words::tr("The file changed while it was read.");
    case RegisterReadResult::Failure::NotAFile: return Words::tr("It is neither a file nor a pipe.");
    case RegisterReadResult::Failure::NoData: return Words::tr("Nothing came through the pipe.");
    case RegisterReadResult::Failure::CannotOpen:
        // The system's own words ("No such file or directory").
        if (error != 0)
            return QString::fromLocal8Bit(std::strerror(error));
        break;
    case RegisterReadResult::Failure::None: break;
    }
    return {};
}

QString at(const QStringList& texts, qsizetype i) { return texts.value(i); }

} // namespace

UserMessage of(const Notice& notice) {
    const QStringList& t = notice.texts;
    switch (notice.what) {
    case Notice::What::CannotOpenFile: {
        UserMessage message = UserMessage(Words::tr("Cannot open file %1.")).inserted(at(t, 0));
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
        return UserMessage(Words::tr("Book %1 does not contain Page %2")).arg(at(t, 0)).arg(at(t, 1));
    case Notice::What::PrintListEmpty: return Words::tr("The Print List is empty.");
    case Notice::What::PrinterFailed: return at(t, 0);
    }
    return {};
}

QString text(BrowserText what, const QStringList& t) {
    switch (what) {
    case BrowserText::Caption: return Words::tr("Tolvane County Death Records - Brenholm");
    case BrowserText::CaptionWithYears:
        return Words::tr("Tolvane County Death Records - Brenholm (%1 - %2)").arg(at(t, 0), at(t, 1));
    case BrowserText::Any: return Words::tr("Any");
    case BrowserText::Find: return Words::tr("Find");
    case BrowserText::FindNext: return Words::tr("Find next");
    case BrowserText::LetterHint:
        return Words::tr("Jumps to first name beginning with the letter \"%1\"  ").arg(at(t, 0));
    case BrowserText::NoNamesHint: return Words::tr("No names begin with the letter \"%1\"  ").arg(at(t, 0));
    case BrowserText::WholeRegister: return Words::tr("Whole Register");
    case BrowserText::RecordOnView: return Words::tr("Record on View");
    case BrowserText::PrintList: return Words::tr("Print List");
    }
    return {};
}

UserMessage cannotWrite(const QString& path, const SaveResult& result) {
    if (result.status != SaveResult::Status::Protected)
        return UserMessage(Words::tr("Cannot write %1: %2")).inserted(path).arg(result.reason);
    const std::string& file = result.protectedPath;
    const QString named = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    QString text;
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
    return UserMessage(text).inserted(path).inserted(named);
}

namespace {

// The problem's source text (English), marked for the translations.
const char* criteriaProblemSource(const CriteriaProblem& problem) {
    using Why = CriteriaProblem::Why;
    switch (problem.why) {
    case Why::NoCriterion: return QT_TRANSLATE_NOOP("Messages", "Give at least one criterion to search for.");
    case Why::NoLetterToSound:
        return QT_TRANSLATE_NOOP("Messages",
                                 "A surname to sound like needs at least one letter from a to z.");
    case Why::NoLetterInPattern:
        return QT_TRANSLATE_NOOP("Messages", "The surname pattern has no letter, digit, * or ?.");
    case Why::NoLetterOrDigit: return QT_TRANSLATE_NOOP("Messages", "The surname has no letter or digit.");
    case Why::ToBeforeFrom:
        return problem.criterion == Criterion::ToAge
                   ? QT_TRANSLATE_NOOP("Messages", "The to age is below the from age.")
                   : QT_TRANSLATE_NOOP("Messages", "The to year is before the from year.");
    case Why::NotAYear:
        return problem.criterion == Criterion::FromYear
                   ? QT_TRANSLATE_NOOP("Messages", "The from year must be a whole number from 1 to 9999.")
                   : QT_TRANSLATE_NOOP("Messages", "The to year must be a whole number from 1 to 9999.");
    case Why::NotAnAge:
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
    default: break;
    }
    return "";
}

QString withArgs(const CriteriaProblem& problem, QString text) {
    return problem.why == CriteriaProblem::Why::NotAnAge ? text.arg(MaxAge) : text;
}

} // namespace

QString criteriaProblem(const CriteriaProblem& problem) {
    return withArgs(problem, Words::tr(criteriaProblemSource(problem)));
}

QString criteriaProblem(const CriteriaProblem& problem, const Translation& words) {
    return withArgs(problem, words.text("Messages", criteriaProblemSource(problem)));
}

UserMessage badSourceDateEpoch() { return Words::tr("SOURCE_DATE_EPOCH must be a whole number of seconds"); }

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
