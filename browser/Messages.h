#pragma once

#include "RegisterFile.h"
#include "SafeSave.h"
#include "UserMessage.h"

#include <QString>

// The messages of the register's commands that the main window's boxes and mrv-tool give the user,
// each built here and nowhere else (the research windows word their own).
namespace messages {

// The title of the program's message boxes.
inline constexpr const char* ProgramName = "Tolvane County Death Records";

// "Cannot open file NAME." and a second line saying why: the system's words for error (errno) when the
// file could not be opened at all ("No such file or directory"), the failure's otherwise.
UserMessage cannotOpenFile(const QString& fileName, RegisterReadResult::Failure failure, int error = 0);
// The date boxes as they stand: "Date "MONTH DAY, YEAR" is not valid.  Please check it."
UserMessage dateNotValid(const QString& month, const QString& day, const QString& year);
UserMessage dateNotFound();
UserMessage numberOutOfPageRange();
UserMessage bookDoesNotContainPage(const QString& book, int page);
UserMessage printListEmpty();
// Before a print or a preview of very many pages: "This will print 500,000 pages.\nDo you want to go
// on?" and "The preview holds 500,000 pages.\nDo you want to open it?".
UserMessage manyPages(std::size_t pages, bool preview);
// The message a failed save shows (see saveFile), for every writer alike: "Cannot write PATH: REASON";
// a target that is a register names that register, one that is the marks database or one of its side
// files names the database.
UserMessage cannotWrite(const QString& path, const SaveResult& result);
// A family-tree export asked to be dated by a SOURCE_DATE_EPOCH that is no date.
UserMessage badSourceDateEpoch();

} // namespace messages
