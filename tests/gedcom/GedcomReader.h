#pragma once

#include <string>
#include <string_view>
#include <vector>

// A small GEDCOM reader for the tests: the lines of a file as a tree of records, with each value's CONC
// and CONT lines joined and its doubled "@" undone. It reads what this program writes and what Gramps
// writes back, and is written apart from the export so that the tests do not read the export's output
// with the export's own ideas.
namespace gedtest {

struct Node {
    std::size_t line = 0; // 1-based line number in the file
    int level = 0;
    std::string xref; // without its "@", level 0 only
    std::string tag;
    std::string value; // CONC/CONT joined, "@@" made "@"; for a pointer the xref without its "@"
    bool pointer = false;
    std::vector<Node> children; // CONC and CONT left out

    // The first child with the tag, or nullptr.
    const Node* child(std::string_view tag) const;
    // The value of the child at a path of tags ("DEAT", "SOUR", "PAGE"), empty when there is none.
    std::string valueAt(std::initializer_list<std::string_view> path) const;
    // Every value of this node and all below it, each once, in file order.
    void collectValues(std::vector<std::string>& out) const;
};

struct Gedcom {
    std::vector<Node> records;         // HEAD ... TRLR in file order
    std::vector<std::string> problems; // lines that are not GEDCOM lines

    const Node* record(std::string_view xref) const;
    std::vector<const Node*> recordsTagged(std::string_view tag) const;
};

// One line taken apart: "LEVEL [@XREF@ ]TAG[ VALUE]", the value as written; level -1 when the line is
// no GEDCOM line.
struct ParsedLine {
    int level = -1;
    std::string xref;
    std::string tag;
    std::string value;
};
ParsedLine parseLine(std::string_view line);
// True for a value that is a pointer, "@XREF@".
bool isPointer(std::string_view value);

// Reads a whole file. Lines may end in CR LF, LF or CR.
Gedcom readGedcom(std::string_view text);

// The lines of a text, without their ends, each with where it ended.
struct RawLine {
    std::string_view text;
    std::string_view end;
};
std::vector<RawLine> rawLines(std::string_view text);

} // namespace gedtest
