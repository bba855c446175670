#pragma once

#include "ImportField.h"

#include <string>

// One thing the import found wrong with a row of a transcription. The register is written all the
// same: a problem is a warning.
namespace transcription {

struct ImportProblem {
    enum class Kind : unsigned char {
        DateNotRead,      // value: the text, which goes whole into the month of death
        NotInWindows1252, // value: the text as written, with the characters the code page lacks
        TooLong,          // the viewer cuts the text when it reads it
        QuoteNotClosed,   // the rest of the file went into one cell of this row
    };
    int row = 0; // as the file numbers its rows, from 1, the header and blank rows counted
    Field field = Field::Ignore;
    Kind kind = Kind::DateNotRead;
    std::string value; // UTF-8
};

// The problem as mrv-tool reports it: "row N: FIELD: what".
std::string reportLine(const ImportProblem& problem);

} // namespace transcription
