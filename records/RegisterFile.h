#pragma once

#include "TruncationGuard.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The register's text: the file's bytes up to the first NUL, which ends the text. A regular file is
// mapped into memory, anything else (a pipe, a device) read into a buffer of its own.
//
// Another program may cut a mapped file short while its text is read: the reads go on (over line
// breaks where the file has gone), and intact() says afterwards whether the text was the file's.
class RegisterText {
public:
    RegisterText() = default;
    explicit RegisterText(std::string bytes); // a text already in memory (tests, tools)
    ~RegisterText();
    RegisterText(RegisterText&& other) noexcept;
    RegisterText& operator=(RegisterText&& other) noexcept;
    RegisterText(const RegisterText&) = delete;
    RegisterText& operator=(const RegisterText&) = delete;

    std::string_view view() const { return {m_data, m_size}; }
    // The bytes [from, to) will not be read again: a mapped file's whole pages among them go back to
    // the system. Safe from several threads at once.
    void discard(std::size_t from, std::size_t to) const;
    // False when the file changed while its text was read (it was cut short, or written to): then the
    // text is not what the file held, and whatever was made of it must be dropped. Ask once the text
    // has been read through.
    bool intact() const;

private:
    friend struct RegisterTextAccess;
    void release();

    const char* m_data = "";
    std::size_t m_size = 0;
    void* m_map = nullptr; // the mapping of a regular file
    std::size_t m_mapSize = 0;
    int m_fd = -1; // the mapped file, to see whether it changed
    struct timespec m_modified {};
    TruncationGuard m_guard;
    char* m_buffer = nullptr; // what was read from anything else (malloc'd)
    std::string m_owned;      // a text given in memory
};

// A register bigger than this is refused rather than read: no county register comes near it, and
// reading without a bound would let a device or a pipe fill the memory.
inline constexpr std::uint64_t MaxRegisterBytes = std::uint64_t(2) << 30;

// How a register is read.
struct RegisterReadOptions {
    std::uint64_t maxBytes = MaxRegisterBytes; // a longer text is refused
    // For a window, which must never hang: only a regular file or a pipe is read, a named pipe is
    // opened without waiting for a writer, and a pipe that stays silent for pipeWait (or ends before
    // any data) is given up. Otherwise any source is read, as long as it takes.
    bool interactive = false;
    std::chrono::milliseconds pipeWait{3000};
};

struct RegisterReadResult {
    enum class Failure { None, CannotOpen, TooLarge, OutOfMemory, Changed, NotAFile, NoData };
    Failure failure = Failure::None;
    int error = 0; // CannotOpen: the system's errno, when it gave one
    std::optional<RegisterText> text;
    bool regularFile = false; // the text is a regular file's (not a pipe's or a device's)
};

// Reads the register at path (its bytes as given, whatever their encoding); the failure says why not,
// and the browser words it for the user. Never writes the file. A regular file is read up to the size
// it had when it was opened, and reading stops at the first NUL; a text longer than options.maxBytes
// is refused.
RegisterReadResult readRegisterFile(const std::string& path, const RegisterReadOptions& options = {});
// The same for a path given as text (the viewer's default name, tests).
RegisterReadResult readRegisterFile(const QString& path);

// Walks a text line by line: lines end at CR, at LF, or at CR LF (one break); LF CR is two breaks. A
// break at the very end adds no empty line. The text must already end at its first NUL.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : m_text(text) {}
    // The next line, empty ones included; false at the end of the text.
    bool next(std::string_view& line);
    std::size_t position() const { return m_pos; }

private:
    std::size_t nextBreak();

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_nextCr = 0; // the first CR / LF at or after the last search, or the text's size
    std::size_t m_nextLf = 0;
    bool m_searched = false;
};
