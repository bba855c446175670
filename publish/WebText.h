#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts as a web page and its scripts take them, written straight into a UTF-8 buffer.
namespace publish {

// Register bytes (Windows-1252) as HTML text or attribute value: & < > " as references; a tab or line
// break as a space, any other control character as U+FFFD, which a page cannot show as it is.
void appendHtml(std::string& out, std::string_view registerBytes);
// A text of the program (a title, a caption) likewise.
void appendHtml(std::string& out, const QString& text);

// Register bytes as a JavaScript string literal in double quotes, every character kept (control
// characters escaped), so that a script compares the very texts the program compares.
void appendJsString(std::string& out, std::string_view registerBytes);
// A UTF-8 text (a folded text, a message) likewise.
void appendJsUtf8(std::string& out, std::string_view utf8);
void appendJsString(std::string& out, const QString& text);

} // namespace publish
