/*
 * Sends bytes to standard output and turns a short write, a failed fflush or a stream error into
 * WriteError.
 */
#include "StdoutWriter.h"

#include <cstdio>

StdoutWriter::StdoutWriter() : m_buffer(new char[Capacity]) {}

void StdoutWriter::writeOut(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        throw WriteError{};
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw WriteError{};
}

void StdoutWriter::flush() {
    // The buffer counts as empty before the write, so a throw leaves nothing to be sent twice.
    const std::size_t size = m_size;
    m_size = 0;
    writeOut(std::string_view(m_buffer.get(), size));
}
