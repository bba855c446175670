#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Standard output with a buffer of its own; a write that fails (a full disk, a closed pipe) throws
// WriteError, so no output is ever lost silently.
struct WriteError {};

class StdoutWriter {
public:
    StdoutWriter();
    StdoutWriter(const StdoutWriter&) = delete;
    StdoutWriter& operator=(const StdoutWriter&) = delete;

    // A large text (a block of lines made elsewhere) goes out as it is, after what the buffer holds.
    void write(std::string_view text) {
        if (text.size() >= DirectBytes || text.size() > Capacity - m_size) {
            flush();
            if (text.size() >= DirectBytes) {
                writeOut(text);
                return;
            }
        }
        text.copy(m_buffer.get() + m_size, text.size());
        m_size += text.size();
    }
    // Room for at most `bytes` bytes (no more than Capacity) written in place: write them from the
    // pointer returned, then say where they end with commit().
    char* room(std::size_t bytes) {
        if (bytes > Capacity - m_size)
            flush();
        return m_buffer.get() + m_size;
    }
    void commit(const char* end) { m_size = static_cast<std::size_t>(end - m_buffer.get()); }
    void flush();

    static constexpr std::size_t Capacity = std::size_t(1) << 20;
    static constexpr std::size_t DirectBytes = std::size_t(1) << 16;

private:
    void writeOut(std::string_view bytes);

    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;
};
