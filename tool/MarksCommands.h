#pragma once

#include "Arguments.h"
#include "Commands.h"

#include <initializer_list>
#include <string>
#include <vector>

// mrv-tool marks list|set|clear|export|import: the research marks of the register, in the viewer's
// marks database (or the one --db names).

// --db and the options named.
std::vector<std::string> marksOptions(std::initializer_list<const char*> own);

void checkMarksList(const Arguments& a);
void listMarks(ToolContext& c);
void checkMarksSet(const Arguments& a);
void setMark(ToolContext& c);
void checkMarksClear(const Arguments& a);
void clearMarks(ToolContext& c);
void exportMarks(ToolContext& c);
void checkMarksImport(const Arguments& a);
void importMarks(ToolContext& c);
