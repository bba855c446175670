#pragma once

#include "TDeathRecord.h"

#include <QString>

// How to cite one record: "<register title>, Book B, Page P, Line L: NAME", then ", died DATE" when the
// record has a date of death. Each field is trimmed of blanks (bytes 1 to 32) at both ends first. NAME is
// "Surname, GivenNames", or the one of the two that is not empty, or "(no name)". Plain text: the window
// copies it as it is, the tool escapes it as it prints.
QString citationText(const RecordFields& fields);
