#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// Bytes of output made in place (room, then commit, as StdoutWriter takes them too), for a block of
// lines made on one thread and written on another. It only grows, so a block reused for many chunks of
// lines stops allocating once it is large enough.
class OutputBlock {
public:
    // Room for `bytes` more bytes after what the block holds.
    char* room(std::size_t bytes) {
        if (bytes > m_capacity - m_size) {
            const std::size_t capacity = std::max(2 * m_capacity, m_size + bytes);
            std::unique_ptr<char[]> data(new char[capacity]);
            if (m_size > 0)
                std::memcpy(data.get(), m_data.get(), m_size);
            m_data = std::move(data);
            m_capacity = capacity;
        }
        return m_data.get() + m_size;
    }
    void commit(const char* end) { m_size = static_cast<std::size_t>(end - m_data.get()); }
    void write(std::string_view text) {
        char* p = room(text.size());
        if (!text.empty())
            std::memcpy(p, text.data(), text.size());
        m_size += text.size();
    }
    void clear() { m_size = 0; }
    std::string_view view() const { return {m_data.get(), m_size}; }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
