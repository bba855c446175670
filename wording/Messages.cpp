#include "Messages.h"

#include <QCoreApplication>
#include <QFile>

namespace messages {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The line under "Cannot open file NAME." that says why, or nothing when there is nothing to add.
QString readFailureReason(RegisterReadResult::Failure failure) {
    switch (failure) {
    case RegisterReadResult::Failure::TooLarge:
        return Words::tr("The file is larger than any register can be (2 GiB).");
    case RegisterReadResult::Failure::OutOfMemory: return Words::tr("There is not enough memory to load it.");
    case RegisterReadResult::Failure::Changed: return Words::tr("The file changed while it was read.");
    case RegisterReadResult::Failure::NotAFile: return Words::tr("It is neither a file nor a pipe.");
    case RegisterReadResult::Failure::NoData: return Words::tr("Nothing came through the pipe.");
    case RegisterReadResult::Failure::None:
    case RegisterReadResult::Failure::CannotOpen: break;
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
        if (const QString reason = readFailureReason(notice.failure); !reason.isEmpty())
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
    const std::string& reg = result.protectedPath;
    return UserMessage(
               Words::tr("Cannot write %1: it is the register %2, which is never overwritten. Please choose "
                         "another file."))
        .inserted(path)
        .inserted(QFile::decodeName(QByteArray(reg.data(), static_cast<qsizetype>(reg.size()))));
}

QString criteriaProblem(const CriteriaProblem& problem) {
    using Why = CriteriaProblem::Why;
    switch (problem.why) {
    case Why::NoCriterion: return Words::tr("Give at least one criterion to search for.");
    case Why::NoLetterToSound:
        return Words::tr("A surname to sound like needs at least one letter from a to z.");
    case Why::ToBeforeFrom: return Words::tr("The to year is before the from year.");
    case Why::NotAYear:
        return problem.criterion == Criterion::FromYear
                   ? Words::tr("The from year must be a whole number from 1 to 9999.")
                   : Words::tr("The to year must be a whole number from 1 to 9999.");
    case Why::Empty: break;
    }
    switch (problem.criterion) {
    case Criterion::Surname: return Words::tr("The surname is empty.");
    case Criterion::Given: return Words::tr("The given names are empty or only blanks.");
    case Criterion::Parent: return Words::tr("The parent's name is empty.");
    case Criterion::Place: return Words::tr("The place of death is empty.");
    case Criterion::Interment: return Words::tr("The place of interment is empty.");
    case Criterion::Cause: return Words::tr("The cause of death is empty.");
    case Criterion::Anywhere: return Words::tr("The text to find anywhere is empty.");
    case Criterion::None:
    case Criterion::FromYear:
    case Criterion::ToYear: break;
    }
    return {};
}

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
    }
    return {};
}

} // namespace messages
