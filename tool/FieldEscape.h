#pragma once

#include "TDeathRecord.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A field as mrv-tool prints it: UTF-8, with backslash, TAB, CR, LF and the other control
// characters escaped so that every record stays on one line.
std::string escapeField(const QString& text);
std::string escapeBytes(std::string_view registerBytes);

// The most bytes escaping one register byte gives ("\x01"), so that a buffer of that many per byte
// always has room.
inline constexpr std::size_t MaxEscapedByteLength = 4;
// Writes escapeBytes(registerBytes) to out, which has room for MaxEscapedByteLength bytes per byte;
// returns the end.
char* escapeBytesInto(char* out, std::string_view registerBytes);
// Writes every field of a record (its fields' lengths and all their bytes), escaped, each after a TAB;
// out has room for recordRoom(bytes.size()) bytes. Returns the end.
char* escapeFieldsInto(char* out, const std::array<std::uint8_t, FieldCount>& lengths,
                       std::string_view bytes);
inline constexpr std::size_t recordRoom(std::size_t bytes) {
    return FieldCount + MaxEscapedByteLength * bytes + 16;
}
