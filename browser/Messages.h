#pragma once

#include "RegisterFile.h"
#include "UserMessage.h"

#include <QString>

// The messages the viewer's boxes and mrv-tool give the user, each one built here and nowhere else.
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
// "Cannot write PATH: REASON".
UserMessage cannotWrite(const QString& path, const QString& reason);

} // namespace messages
