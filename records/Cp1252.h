#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The register's bytes are Windows-1252. The five bytes that code page leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) map to the code points of the same value, so every byte decodes
// and encodes back to itself.
namespace cp1252 {

char16_t toUnicode(unsigned char byte);
// The UTF-8 bytes of a register byte's character, from a table built once from toUnicode, for callers
// that write UTF-8 without a QString round trip per text.
std::string_view utf8(unsigned char byte);
QString decode(std::string_view bytes);
// Characters outside the code page become '?'.
std::string encode(const QString& text);
// The register's bytes of a text, or nothing when a character has none (no field can hold it).
std::optional<std::string> encodeExact(const QString& text);

} // namespace cp1252
