#pragma once

#include "SheetTexts.h"

#include <QString>

// The shown record as plain text: the caption, an empty line, then one "Caption  value" line per row.
// Every line ends in CR LF, the last one too; long lines are kept whole.
QString clipboardText(const SheetTexts& texts);
