#pragma once

#include "TDeathRecord.h"

#include <QString>

#include <optional>

// Writes records as a CSV file (see CsvWriter) under path. The lines go to a temporary file beside the
// target, which takes the target's name only once every line is written, so a failed export leaves
// neither a partial file nor a damaged older one. Returns why it failed, or nothing when it worked.
std::optional<QString> saveCsvFile(const QString& path, const RecordList& records);
