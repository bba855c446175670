#pragma once

#include "MarkProblem.h"
#include "MarksCsv.h"
#include "Notice.h"
#include "PersonCriteria.h"
#include "SafeSave.h"
#include "Translation.h"
#include "UserMessage.h"

#include <QString>
#include <QStringList>

// The program's words for what the browser tells the user and for the texts it puts on the window,
// each worded here once. They are the window's source texts, translated when the window has installed
// a translation (QCoreApplication::translate, context "Messages"); mrv-tool installs none, so it says
// them in English, as its contract has them.
namespace messages {

// The title of the program's message boxes.
inline constexpr const char* ProgramName = QT_TRANSLATE_NOOP("Messages", "Tolvane County Death Records");

UserMessage of(const Notice& notice);
QString text(BrowserText what, const QStringList& texts = {});

// The message a failed save shows (see saveFile), for every writer alike: "Cannot write PATH: REASON";
// a target that is a register names that register,
// a target that is the marks database or one of its side files names the database.
UserMessage cannotWrite(const QString& path, const SaveResult& result);
// Before a preview of very many pages: "The preview holds 500,000 pages." and "Do you want to open it?".
UserMessage manyPagesToPreview(std::size_t pages);
// What is wrong with the marks database, a read of it or a change to it.
UserMessage markProblem(const MarkProblem& problem);
// Why a mark file or one of its lines cannot be taken.
UserMessage markFileProblem(const MarkFileProblem& problem);
// Why no folder of the user's is found: the variable that would have named it is unset (UserFolders).
QString missingFolder(const QString& variable);

// A family-tree export asked to be dated by a SOURCE_DATE_EPOCH that is no date.
UserMessage badSourceDateEpoch();

// "The surname is empty.", "The to year is before the from year." and the like.
QString criteriaProblem(const CriteriaProblem& problem);
// The same in the language of words: for what is published in a language of its own (a site).
QString criteriaProblem(const CriteriaProblem& problem, const Translation& words);

// What memory ran out for, in a command the user gave.
enum class MemoryTask {
    Search,
    ListTheMatches,
    FindTheNextMatch,
    FindThePreviousMatch,
    ExportTheRecords,
    FindTheRelatedRecords,
    ImportTheTranscription,
    PublishTheRecords,
    PrintTheIndex,
    PrintTheList,
    OpenTheStatisticsWindow,
    SaveTheChart,
    CopyTheChart,
    PrintTheChart,
    ExportTheTable,
    ListTheRecords,
    CountTheseRecords,
};
// "There is not enough memory to search." and the like.
UserMessage outOfMemory(MemoryTask task);

} // namespace messages
