#pragma once

#include "SourceText.h"

#include <string>
#include <string_view>
#include <unordered_map>

// A transcription's text as the register writes it: Windows-1252 bytes. A line break inside a cell
// becomes one blank (a register line cannot hold one) and a NUL byte is dropped (it would end the
// register's text). A character the code page lacks is written as the letters the search folding gives
// for it, with its letter case, when those are all in the code page ("Ł" as "L", "ő" as "o"), else as
// "?". Decomposed accents are composed first ("e" and a combining acute are "é").
namespace transcription {

class RegisterBytes {
public:
    // Appends the register's bytes of text (in encoding) to out; false when a character had to be
    // written as other letters or "?".
    bool append(std::string& out, std::string_view text, Encoding encoding);

private:
    bool appendUnicode(std::string& out, std::string_view utf8);
    const std::string& standIn(char32_t c);

    std::unordered_map<char32_t, std::string> m_standIns;
    std::string m_lines; // a cell with its line breaks made blanks
};

} // namespace transcription
