#pragma once

#include <QString>

#include <string>
#include <string_view>

// A field as mrv-tool prints it: UTF-8, with backslash, TAB, CR, LF and the other control
// characters escaped so that every record stays on one line.
std::string escapeField(const QString& text);
std::string escapeBytes(std::string_view registerBytes);
