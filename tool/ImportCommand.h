#pragma once

#include "Arguments.h"
#include "StdoutWriter.h"

#include <string>
#include <vector>

// mrv-tool import: a transcription of any layout (CSV, TSV, a spreadsheet) made a register, by a
// profile or the one guessed from its headers; --guess prints that profile instead. It reads no register.
std::vector<std::string> importOptions();
int importTranscription(const Arguments& a, StdoutWriter& out);
