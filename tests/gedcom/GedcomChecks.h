#pragma once

#include "GedcomReader.h"

#include <string>
#include <string_view>
#include <vector>

// What the tests ask of an exported GEDCOM file beyond what the importers check. Each returns the
// problems it found, one sentence each, empty when there is none.
namespace gedtest {

// The file as a whole: valid UTF-8 without a byte-order mark; one line end (CR LF) after every line; no
// line over 255 bytes; every line a GEDCOM line whose level is at most one more than the line before;
// HEAD first (with GEDCOM 5.5.1, lineage-linked, UTF-8) and TRLR last; every "@" in a value doubled, and
// no value but a CONT line's beginning with one;
// no value cut next to a blank for a CONC line; record names unique; every pointer naming a record of the
// file; families and people pointing at each other both ways.
std::vector<std::string> structureProblems(std::string_view text);

// What must survive a tree's trip through another program and back to GEDCOM: the same people, each
// record's death (date, place, cause), burial (date, place) and citation pages, and the same families
// (their parents' names and their children). People are matched by content, since the other program
// names its records its own way.
std::vector<std::string> roundTripProblems(const Gedcom& exported, const Gedcom& back);

} // namespace gedtest
