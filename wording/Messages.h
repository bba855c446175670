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

// "Cannot open file NAME." and, where it helps, a second line saying why.
UserMessage cannotOpenFile(const QString& fileName, RegisterReadResult::Failure failure);
// The date boxes as they stand: "Date "MONTH DAY, YEAR" is not valid.  Please check it."
UserMessage dateNotValid(const QString& month, const QString& day, const QString& year);
UserMessage dateNotFound();
UserMessage numberOutOfPageRange();
UserMessage bookDoesNotContainPage(const QString& book, int page);
UserMessage printListEmpty();
// The message a failed save shows (see saveFile), for every writer alike: "Cannot write PATH: REASON";
// a target that is a register names that register.
UserMessage cannotWrite(const QString& path, const SaveResult& result);

} // namespace messages
