#pragma once

#include <QString>

#include <string>
#include <string_view>

// What the programs print on stderr about names and texts they were given (a file name, an option's
// value) must not drive the terminal it lands on. Control characters (C0, DEL and the C1 controls,
// which some terminals obey too) and bytes that are no UTF-8 come out as \xHH, one escape a byte; a
// backslash comes out as \\, so an escape in the output always stands for such a byte. Everything
// else stays as it is.
std::string terminalText(std::string_view bytes);
// The same for a text, as its UTF-8 bytes.
std::string terminalText(const QString& text);
