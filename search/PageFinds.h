#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rules of the Go and Find commands.

// The page a box text asks for: always three digits ("7" -> "007", "1234" -> "234").
std::string GoPageText(std::string_view boxText);

// Out of range when the page is below "001" or above the last page of the list, comparing bytes.
bool PageOutOfRange(std::string_view pageText, const std::vector<std::string>& pageItems);

// Which record field a Find compares, and in what form.
enum class FindField { Father, Mother, PlaceOfDeath, PlaceOfInterment };
