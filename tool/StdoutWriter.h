#pragma once

#include <string>
#include <string_view>

// Standard output with a buffer of its own; a write that fails (a full disk, a closed pipe) throws
// WriteError, so no output is ever lost silently.
struct WriteError {};

class StdoutWriter {
public:
    StdoutWriter() = default;
    StdoutWriter(const StdoutWriter&) = delete;
    StdoutWriter& operator=(const StdoutWriter&) = delete;

    void write(std::string_view text) {
        m_buffer.append(text);
        if (m_buffer.size() >= 1 << 16)
            flush();
    }
    void flush();

private:
    std::string m_buffer;
};
