#pragma once

#include "Arguments.h"
#include "PersonCriteria.h"

#include <string>
#include <vector>

// The person search's criteria as options of mrv-tool: --surname TEXT [--match WORD], --given TEXT,
// --parent, --place, --interment, --cause, --anywhere TEXT, --variants (for the given names and the
// parent), --from YEAR, --to YEAR, --age-from N, --age-to N, --sex f|m.
const std::vector<std::string>& criteriaOptions();

// Whether any of those options is given.
bool hasCriteria(const Arguments& a);

// The criteria the options give, the texts taken as UTF-8. Throws UsageError for criteria that cannot
// be searched (the person search's own checks, a --match without --surname or not one of its five
// words, --variants without --given or --parent, a year that is no whole number from 1 to 9999 nor a
// year with unknown digits, an age that is no whole number from 0 to 150, a sex other than f or m).
PersonCriteria criteriaFrom(const Arguments& a);
