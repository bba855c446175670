#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The register file read whole: its bytes, and its lines as views into them.
struct RegisterText {
    std::string bytes;
    std::vector<std::string_view> lines; // every line, empty ones included
};

struct RegisterReadResult {
    bool ok = false;
    QString error; // "Cannot open file Obitra.mrv." style message when !ok
    std::unique_ptr<RegisterText> text;
};

// Cuts a text into lines at CR, LF and CR LF; LF CR counts as two breaks. A NUL byte ends the
// text. A break at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Reads the whole file by the given name; never writes it.
RegisterReadResult ReadRegisterFile(const QString& path);

QString CannotOpenMessage(const QString& fileName);
