#pragma once

#include "SafeSave.h"
#include "UserMessage.h"

#include <QString>

// The message a failed save shows (see saveFile), for every writer alike: "Cannot write FILE: REASON".
// A target that is a register names that register.
UserMessage saveFailureMessage(const QString& path, const SaveResult& result);
