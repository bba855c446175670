#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The small text routines every part of the register uses. They work on byte texts of at most
// 255 characters: a longer argument is cut to its first 255 characters before it is looked at,
// and no result is ever longer than that.
namespace text {

inline constexpr std::size_t WorkingLimit = 255;

std::string_view cut255(std::string_view s);
// Concatenation that keeps the 255-character working limit.
std::string join(std::initializer_list<std::string_view> parts);

std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
std::string TrimBoth(std::string_view s);
// TrimBoth as a view into the text, for callers that only copy the result.
std::string_view trimBothView(std::string_view s);
std::string PadLeft(std::string_view s, int width);
std::string LeftChars(std::string_view s, int count);
std::int32_t TextToInt(std::string_view s);
std::string ZeroPad(std::int32_t number, int width);
int RPosChar(char c, std::string_view s);

// A blank of the register: any of the bytes 1 to 32.
constexpr bool isBlank(char c) { return c >= 1 && c <= 32; }
// A space or a tab: what the Pascal trimming routines trim (the register's other blanks, CR and control
// bytes, stay), and what parts words in a written line.
constexpr bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }
// The text without the blanks at either end, as a view into it.
std::string_view trimBlanks(std::string_view s);

// Lower-cases A..Z only, as the register's own comparisons do.
std::string lowerAscii(std::string_view s);

} // namespace text
