/*
 * Hands the buffer to stdio and flushes that too, throwing when either step fails.
 */
#include "StdoutWriter.h"

#include <cstdio>

void StdoutWriter::flush() {
    if (!m_buffer.empty() && std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout) != m_buffer.size())
        throw WriteError{};
    m_buffer.clear();
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw WriteError{};
}
