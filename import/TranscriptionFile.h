#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <string>

// Reading a transcription from a file. A spreadsheet (.ods, .xlsx, .xls) is first saved as CSV by
// LibreOffice (soffice --headless --convert-to csv, its first sheet, UTF-8) when soffice is installed.
// The file itself is only read.
namespace transcription {

// A transcription longer than this is refused rather than read.
inline constexpr std::uint64_t MaxTranscriptionBytes = std::uint64_t(2) << 30;

bool isSpreadsheet(const QString& path);

struct FileRead {
    enum class Failure {
        None,
        CannotRead,    // reason: the system's words
        TooLarge,      // over MaxTranscriptionBytes
        NoLibreOffice, // a spreadsheet, and soffice is not installed: save the sheet as CSV
        NotConverted,  // soffice did not make a CSV of it; reason: what it said, if anything
    };
    Failure failure = Failure::None;
    QString reason;
    std::string bytes;
    bool ok() const { return failure == Failure::None; }
};

struct FileReadOptions {
    std::uint64_t maxBytes = MaxTranscriptionBytes;
    // How long LibreOffice may take to save a sheet as CSV.
    std::chrono::milliseconds conversionLimit{120000};
    // The program that converts spreadsheets; empty: soffice from the PATH.
    QString soffice;
};

FileRead readTranscriptionFile(const QString& path, const FileReadOptions& options = {});
// A file's bytes as they are (a profile, say), up to maxBytes.
FileRead readTextFile(const QString& path, std::uint64_t maxBytes);

// What went wrong, as mrv-tool says it after "cannot read FILE: ".
std::string describe(const FileRead& read);

} // namespace transcription
