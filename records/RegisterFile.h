#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The register's text: the file's bytes up to the first NUL, which ends the text, read into memory of
// its own. Another program that cuts the file short or writes to it while it is read makes the read
// fail (Changed); once read, the text is the program's and nothing done to the file reaches it, but
// intact() tells whether the file still holds it (whatever was made of a file that changed while it
// loaded is not the register's).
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
    // The bytes [from, to) will not be read again: the whole pages among them go back to the system.
    // Safe from several threads at once.
    void discard(std::size_t from, std::size_t to) const;
    // False when the regular file it was read from has been cut short or written to since.
    bool intact() const;

private:
    friend struct RegisterTextAccess;
    void release();

    const char* m_data = "";
    std::size_t m_size = 0;
    char* m_buffer = nullptr; // what was read, in pages of its own
    std::size_t m_bufferSize = 0;
    int m_fd = -1; // the regular file it was read from, to see whether it changed
    struct timespec m_modified {};
    std::int64_t m_fileSize = 0;
    std::string m_owned; // a text given in memory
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
// it had when it was opened, in pieces on several threads, and reading stops at the first NUL; a file
// that shrank or changed meanwhile is Changed, and a text longer than options.maxBytes is refused.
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
