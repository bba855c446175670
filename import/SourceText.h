#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The text of a transcription as the reader takes it: UTF-8, or Windows-1252 when the file is not
// valid UTF-8 throughout (or when the user says so). The rows and columns are found in these bytes
// directly, as both encodings write the delimiters, quotes and line breaks as the same single bytes.
namespace transcription {

enum class Encoding { Utf8, Windows1252 };

// "utf-8" and "windows-1252" (letter case aside; "utf8" and "cp1252" too).
std::optional<Encoding> encodingNamed(std::string_view name);
std::string_view encodingName(Encoding e);

bool isValidUtf8(std::string_view bytes);

struct SourceText {
    std::shared_ptr<const std::string> bytes; // the file's, or the UTF-8 of a UTF-16 file
    std::string_view text;                    // in bytes, without a UTF-8 byte-order mark
    Encoding encoding = Encoding::Utf8;
};

// The file's bytes made ready: a file that begins with a UTF-16 byte-order mark (as spreadsheets save
// "Unicode text") is turned into UTF-8 unless another encoding is given; otherwise the encoding is the
// one given, or UTF-8 when the whole file is valid UTF-8 (its byte-order mark passed over), else
// Windows-1252. The bytes are shared, not copied.
SourceText prepareText(std::shared_ptr<const std::string> raw, std::optional<Encoding> given);
SourceText prepareText(std::string raw, std::optional<Encoding> given);

// A piece of the text as a text.
QString decode(std::string_view bytes, Encoding encoding);
// The same as UTF-8 bytes.
std::string toUtf8(std::string_view bytes, Encoding encoding);

} // namespace transcription
