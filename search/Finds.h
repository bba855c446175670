#pragma once

#include "TDeathRecord.h"

#include <string>
#include <string_view>
#include <vector>

// The rules of the Go and Find commands.

// The page a box text asks for: always three digits ("7" -> "007", "1234" -> "234").
std::string goPageText(std::string_view boxText);

// Out of range when the page is below "001" or above the last page of the list, comparing bytes.
bool pageOutOfRange(std::string_view pageText, const std::vector<std::string_view>& pageItems);

// The field a name or place find compares with its box text.
enum class FindField { Father, Mother, PlaceOfDeath, PlaceOfInterment };

// The position of the first record, from the start of the list, whose field equals the text exactly;
// -1 when none does. The places are compared in the form their box lists them (the import's cleaning),
// so every entry of a list finds its records.
int findFirst(const RecordList& records, FindField field, std::string_view text);
