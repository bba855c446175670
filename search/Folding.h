#pragma once

#include <QString>

#include <string>
#include <string_view>

// Folding makes texts comparable for the person search: Unicode full case folding, then NFKD,
// then every non-spacing mark (general category Mn) dropped, and the letters NFKD leaves whole written
// out in plain letters (writtenOut). "Peña", "PENA" and "pena" all fold to "pena", "Strauß" to
// "strauss", "Œhler" to "oehler", "Søren" to "soren". Results are UTF-8.
namespace folding {

// The plain letters (UTF-8) a case-folded letter that NFKD does not decompose is written with: æ "ae",
// œ "oe", ø "o", ł "l", đ "d", ð "d", þ "th", ı "i"; empty for every other character.
std::string_view writtenOut(char32_t c);

// A text the user typed: already Unicode, folded as a whole.
std::string foldText(const QString& text);

// Register bytes, read as Windows-1252. Each byte folds on its own, so this concatenates the
// folded form of each byte from a table computed once; it gives what foldText gives for the
// decoded bytes, without calling ICU per field.
std::string foldRegister(std::string_view bytes);
void appendFoldedRegister(std::string& out, std::string_view bytes);
// The length in bytes of foldRegister(bytes), without building it.
std::size_t foldedLength(std::string_view bytes);
// Writes foldRegister(bytes) to out, which has room for foldedLength(bytes) bytes; returns the end.
char* foldRegisterInto(char* out, std::string_view bytes);
// The most bytes one register byte folds to, so that a buffer of that many per byte always has room.
std::size_t maxFoldedByteLength();

// What one register byte folds to (UTF-8; "e" for 0xE9, "ss" for 0xDF).
std::string_view foldedByte(unsigned char byte);

// Whether every byte is below 128: folding such a text only turns A to Z into lower case.
bool isAscii(std::string_view bytes);
// Writes the bytes with A to Z in lower case to out (room for bytes.size()); returns the end.
char* lowerAsciiInto(char* out, std::string_view bytes);

} // namespace folding
