#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The two faces the printed index is set in: PDF's standard Helvetica and Helvetica-Bold, whose
// metrics every PDF reader knows, so a document names them without embedding them and its text stays
// searchable. Texts are Windows-1252 bytes, which is the fonts' WinAnsiEncoding.
namespace pdf {

enum class Font { Regular, Bold };

const std::array<std::uint16_t, 256>& widths(Font font);
// The advance width of the text in points at the size (in points).
double textWidth(std::string_view winAnsi, Font font, double size);

} // namespace pdf
