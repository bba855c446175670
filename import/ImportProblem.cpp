/*
 * Builds the one-line text of a problem from the row, the field's name and what is wrong, quoting
 * the value for the kinds that show one.
 */
#include "ImportProblem.h"

namespace transcription {

std::string reportLine(const ImportProblem& p) {
    std::string line = "row ";
    line += std::to_string(p.row);
    line += ": ";
    // Returns before the field is named, because an unclosed quote concerns the rest of the file
    // and not one field.
    if (p.kind == ImportProblem::Kind::QuoteNotClosed) {
        line += "a quote is not closed: the rest of the file is one value";
        return line;
    }
    line += fieldName(p.field);
    line += ": ";
    switch (p.kind) {
    case ImportProblem::Kind::DateNotRead:
        line += "date not read: \"";
        line += p.value;
        line += '"';
        break;
    case ImportProblem::Kind::NotInWindows1252:
        line += "not in Windows-1252: \"";
        line += p.value;
        line += '"';
        break;
    case ImportProblem::Kind::TooLong: line += "longer than the field (cut when read)"; break;
    case ImportProblem::Kind::QuoteNotClosed: break;
    }
    return line;
}

} // namespace transcription
