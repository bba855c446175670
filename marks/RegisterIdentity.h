#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A register is named by its content, not by where it lies: the same text copied or moved elsewhere
// has the same identity. The text is what the viewer reads of the file (up to its first NUL byte).
//
// XXH3 with 128 bits: a 200,000-record register (38 MB) hashes in a few milliseconds, where SHA-256
// takes most of a second; the identity only has to tell registers apart, not resist forgery.
QString registerContentId(std::string_view text);

// The identity of the register in a regular file, read as the viewer reads it; nothing when the path is
// no regular file or cannot be read (a pipe could not be read a second time to name it).
std::optional<QString> registerContentIdOfFile(const std::string& path);
