#pragma once

#include "Arguments.h"
#include "RegisterFile.h"
#include "StdoutWriter.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class RegisterBrowser;
class RecordingView;

// What a subcommand works with: the command line, the browser over the register (after --order), the
// window it shows into, and standard output.
struct ToolContext {
    const Arguments& args;
    RegisterBrowser& browser;
    RecordingView& view;
    StdoutWriter& out;
};

// The subcommands. Each check function rejects bad options before the register is read; each run
// function prints its result.
void printRecords(ToolContext& c);
void printLists(ToolContext& c);
void printCaption(ToolContext& c);
void printLetters(ToolContext& c);
void checkFindDate(const Arguments& a);
void findDate(ToolContext& c);
void checkGo(const Arguments& a);
void go(ToolContext& c);
void checkFind(const Arguments& a);
void find(ToolContext& c);
void checkPosition(const Arguments& a);
void copy(ToolContext& c);
// Criteria of the person search: required (search), or optional (export).
void checkCriteria(const Arguments& a);
void checkOptionalCriteria(const Arguments& a);
void search(ToolContext& c);
void exportCsv(ToolContext& c);
// Optional criteria, and SOURCE_DATE_EPOCH when it is set.
void checkGedcom(const Arguments& a);
void exportGedcom(ToolContext& c);
void cite(ToolContext& c);
void related(ToolContext& c);
void checkStats(const Arguments& a);
void printStats(ToolContext& c);
// search, export and gedcom in file order and stats, for criteria with a text anywhere that can be
// searched for in the register's text (textscan::canSearch), run from that text: only the lines that
// could hold it are made records. Not done for other commands and criteria. A register that cannot be
// read (or that changed while it was read) is a failure, and nothing is printed.
struct TextSearch {
    bool done = false;
    RegisterReadResult::Failure failure = RegisterReadResult::Failure::None;
};
TextSearch fromMatchingLines(std::string_view command, const Arguments& a, StdoutWriter& out,
                             const std::string& path, const std::string& locale);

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

// mrv-tool publish --out DIR [CRITERIA] [--title TEXT]: the records (all, or those that meet the criteria)
// as a web site in DIR.
void checkPublish(const Arguments& a);
void publishSite(ToolContext& c);

// mrv-tool index --by surname|interment|place|year [CRITERIA]: the printed index as text, one entry a
// line.
void checkIndex(const Arguments& a);
void printIndex(ToolContext& c);

// mrv-tool import: a transcription of any layout (CSV, TSV, a spreadsheet) made a register, by a
// profile or the one guessed from its headers; --guess prints that profile instead. It reads no register.
std::vector<std::string> importOptions();
int importTranscription(const Arguments& a, StdoutWriter& out);
