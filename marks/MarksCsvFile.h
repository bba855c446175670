#pragma once

#include "Mark.h"
#include "MarksCsv.h"
#include "TDeathRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Writes a mark file (see MarksCsv.h) under path, whole or not at all: a failed save leaves neither a
// partial file nor a damaged older one. A path that names the register (registerPath, as the file
// system's bytes; also through a link) is refused: the register is never written. Returns why it
// failed, or nothing when it worked.
std::optional<QString> saveMarksCsv(const QString& path, const std::vector<Mark>& marks,
                                    const std::string& registerPath);

// The record export (CsvWriter) of records with three more columns, their marks' star, status and
// note (markOf gives a record's mark by Ordinal, or null), saved as saveMarksCsv saves.
std::optional<QString> saveRecordsWithMarksCsv(const QString& path, const RecordList& records,
                                               const std::function<const Mark*(std::uint32_t)>& markOf,
                                               const std::string& registerPath);

// True when the two paths name one file (the same device and inode, links followed).
bool sameFile(const QString& path, const std::string& other);

// A mark file bigger than this is refused rather than read.
inline constexpr qint64 MaxMarksFileBytes = qint64(256) << 20;

// Reads a mark file; errors say why it cannot be used.
MarksCsvRead loadMarksCsv(const QString& path);
