#pragma once

#include "TDeathRecord.h"

#include <QString>

// How to cite one record: "<register title>, Book B, Page P, Line L: NAME", then ", died DATE" when the
// record's date of death says something, then a full stop (one only, should the text end in "." already).
// Each field is trimmed of blanks (bytes 1 to 32) at both ends first. NAME is "Surname, GivenNames", or the
// one of the two that is not empty, or "(no name)", every run of blanks in it one space. DATE is the
// date's blank-separated words without those of dashes and question marks only ("Jan 19 ----" gives
// "Jan 19"), joined by single spaces. Plain text: the window copies it as it is, the tool escapes it as
// it prints.
QString citationText(const RecordFields& fields);
