#include "RegisterFile.h"

#include "Parallel.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

RegisterText::RegisterText(std::string bytes) : m_owned(std::move(bytes)) {
    const void* nul = std::memchr(m_owned.data(), '\0', m_owned.size());
    m_data = m_owned.data();
    m_size = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - m_data) : m_owned.size();
}

RegisterText::~RegisterText() { release(); }

void RegisterText::release() {
    if (m_buffer)
        munmap(m_buffer, m_bufferSize);
    m_buffer = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void RegisterText::discard(std::size_t from, std::size_t to) const {
    if (!m_buffer)
        return;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t first = (from + page - 1) / page * page;
    const std::size_t end = std::min(to, m_bufferSize) / page * page;
    if (first < end)
        madvise(m_buffer + first, end - first, MADV_DONTNEED);
}

bool RegisterText::intact() const {
    if (m_fd < 0)
        return true;
    struct stat st {};
    return fstat(m_fd, &st) == 0 && st.st_size == m_fileSize && st.st_mtim.tv_sec == m_modified.tv_sec &&
           st.st_mtim.tv_nsec == m_modified.tv_nsec;
}

RegisterText::RegisterText(RegisterText&& other) noexcept { *this = std::move(other); }

RegisterText& RegisterText::operator=(RegisterText&& other) noexcept {
    if (this == &other)
        return *this;
    release();
    const bool owned = other.m_data == other.m_owned.data();
    m_owned = std::move(other.m_owned);
    m_data = owned ? m_owned.data() : other.m_data;
    m_size = other.m_size;
    m_buffer = std::exchange(other.m_buffer, nullptr);
    m_bufferSize = std::exchange(other.m_bufferSize, 0);
    m_fd = std::exchange(other.m_fd, -1);
    m_modified = other.m_modified;
    m_fileSize = other.m_fileSize;
    other.m_data = "";
    other.m_size = 0;
    return *this;
}

// Fills in a text from what was read.
struct RegisterTextAccess {
    // A buffer of malloc(), as a stream was read into: its text is copied into pages of its own.
    static bool setBuffer(RegisterText& t, char* buffer, std::size_t textSize) {
        char* pages = allocatePages(textSize);
        if (textSize > 0 && !pages) {
            std::free(buffer);
            return false;
        }
        if (textSize > 0)
            std::memcpy(pages, buffer, textSize);
        std::free(buffer);
        setPages(t, pages, textSize, textSize);
        return true;
    }
    static void setPages(RegisterText& t, char* pages, std::size_t size, std::size_t textSize) {
        t.m_buffer = pages;
        t.m_bufferSize = size;
        t.m_data = pages ? pages : "";
        t.m_size = textSize;
    }
    // Memory of its own mapping, so that discard() may give back its pages; null when none is to be had.
    static char* allocatePages(std::size_t size) {
        if (size == 0)
            return nullptr;
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return nullptr;
        // Huge pages where the system has them: a fault for every 2 MB read rather than every 4 kB.
        madvise(p, size, MADV_HUGEPAGE);
        return static_cast<char*>(p);
    }
    static void freePages(char* pages, std::size_t size) {
        if (pages)
            munmap(pages, size);
    }
    static void setFile(RegisterText& t, int fd, const struct stat& st) {
        t.m_fd = fd;
        t.m_modified = st.st_mtim;
        t.m_fileSize = st.st_size;
    }
};

namespace {

using Failure = RegisterReadResult::Failure;

RegisterReadResult failed(Failure failure, int error = 0) {
    RegisterReadResult r;
    r.failure = failure;
    r.error = failure == Failure::CannotOpen ? error : 0;
    return r;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Read in pieces until the end, the first NUL, or one byte past the limit. With a wait, the source is
// a pipe opened without blocking, and one that delivers nothing for that long is given up.
RegisterReadResult readStream(int fd, std::uint64_t maxBytes, std::optional<std::chrono::milliseconds> wait) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    const auto fail = [&](Failure f) {
        const int error = errno;
        std::free(buffer);
        return failed(f, error);
    };
    for (;;) {
        if (size == capacity) {
            const std::size_t wanted = capacity == 0 ? 64 * 1024 : capacity * 2;
            char* grown = static_cast<char*>(std::realloc(buffer, wanted));
            if (!grown)
                return fail(Failure::OutOfMemory);
            buffer = grown;
            capacity = wanted;
        }
        const ssize_t n = ::read(fd, buffer + size, capacity - size);
        if (n < 0 && errno == EAGAIN && wait) {
            // A writer is there but has nothing to give yet. (A named pipe without any writer reads as
            // ended at once.)
            pollfd ready{fd, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(wait->count()));
            if (polled == 0)
                return fail(Failure::NoData);
            if (polled < 0 && errno != EINTR)
                return fail(Failure::CannotOpen);
            continue;
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(Failure::CannotOpen);
        }
        if (n == 0)
            break;
        const void* nul = std::memchr(buffer + size, '\0', static_cast<std::size_t>(n));
        if (nul) {
            size = static_cast<std::size_t>(static_cast<const char*>(nul) - buffer);
            break;
        }
        size += static_cast<std::size_t>(n);
        if (size > maxBytes)
            return fail(Failure::TooLarge);
    }
    if (size > maxBytes)
        return fail(Failure::TooLarge);
    if (wait && size == 0)
        return fail(Failure::NoData);
    RegisterReadResult r;
    r.text.emplace();
    if (!RegisterTextAccess::setBuffer(*r.text, buffer, size))
        return failed(Failure::OutOfMemory);
    return r;
}

bool sameFile(int fd, const struct stat& before) {
    struct stat now {};
    return fstat(fd, &now) == 0 && now.st_size == before.st_size &&
           now.st_mtim.tv_sec == before.st_mtim.tv_sec && now.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

// A regular file: read up to the size it had when it was opened (and one byte past the limit), cut at
// its first NUL. The file is read in pieces on several threads, each piece also searched for a NUL
// while it is fresh in the cache. A read that comes up short (the file was cut meanwhile), or a file
// whose size or time of change moved, is Changed: what was read is not what the file holds.
RegisterReadResult readFile(Descriptor& fd, const struct stat& st, std::uint64_t maxBytes) {
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);
    const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, maxBytes + 1));
    char* buffer = RegisterTextAccess::allocatePages(size);
    if (size > 0 && !buffer)
        return failed(Failure::OutOfMemory);
    constexpr std::size_t PieceBytes = std::size_t(4) << 20;
    const std::size_t pieces = (size + PieceBytes - 1) / PieceBytes;
    std::vector<std::size_t> nulAt(pieces, size); // the first NUL of each piece, or size
    std::vector<char> shortRead(pieces, 0);
    std::vector<int> errors(pieces, 0);
    parallel::forEach(pieces, [&](std::size_t piece) {
        const std::size_t from = piece * PieceBytes;
        const std::size_t to = std::min(size, from + PieceBytes);
        std::size_t at = from;
        while (at < to) {
            const ssize_t n = ::pread(fd.get(), buffer + at, to - at, static_cast<off_t>(at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n < 0)
                    errors[piece] = errno;
                shortRead[piece] = 1;
                return;
            }
            if (const void* nul = std::memchr(buffer + at, '\0', static_cast<std::size_t>(n))) {
                nulAt[piece] = static_cast<std::size_t>(static_cast<const char*>(nul) - buffer);
                return; // nothing past it is text
            }
            at += static_cast<std::size_t>(n);
        }
    });
    // The text ends at the first NUL; a piece that failed before it means the file is not what it was.
    std::size_t textSize = size;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        if (shortRead[piece]) {
            RegisterTextAccess::freePages(buffer, size);
            return errors[piece] != 0 ? failed(Failure::CannotOpen, errors[piece]) : failed(Failure::Changed);
        }
        if (nulAt[piece] < size) {
            textSize = nulAt[piece];
            break;
        }
    }
    Failure failure = Failure::None;
    if (!sameFile(fd.get(), st))
        failure = Failure::Changed;
    else if (textSize > maxBytes)
        failure = Failure::TooLarge;
    if (failure != Failure::None) {
        RegisterTextAccess::freePages(buffer, size);
        return failed(failure);
    }
    RegisterReadResult r;
    r.text.emplace();
    RegisterTextAccess::setPages(*r.text, buffer, size, textSize);
    RegisterTextAccess::setFile(*r.text, fd.release(), st);
    return r;
}

} // namespace

RegisterReadResult readRegisterFile(const std::string& path, const RegisterReadOptions& options) {
    if (path.empty())
        return failed(Failure::CannotOpen, ENOENT); // as open("") says
    if (path.find('\0') != std::string::npos)
        return failed(Failure::CannotOpen, EINVAL);
    // A window does not wait for a named pipe's writer: such a pipe opens at once, and the wait for
    // its data is bounded below.
    Descriptor fd(
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (options.interactive ? O_NONBLOCK : 0)));
    struct stat st {};
    if (fd.get() < 0 || fstat(fd.get(), &st) != 0)
        return failed(Failure::CannotOpen, errno);
    if (S_ISDIR(st.st_mode))
        return failed(Failure::CannotOpen, EISDIR);
    if (S_ISREG(st.st_mode)) {
        RegisterReadResult read = readFile(fd, st, options.maxBytes);
        read.regularFile = read.text.has_value();
        return read;
    }
    if (!options.interactive)
        return readStream(fd.get(), options.maxBytes, std::nullopt);
    // A terminal, a device or a socket could keep a window waiting without end.
    if (!S_ISFIFO(st.st_mode))
        return failed(Failure::NotAFile);
    return readStream(fd.get(), options.maxBytes, options.pipeWait);
}

RegisterReadResult readRegisterFile(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return readRegisterFile(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// ---- lines ---------------------------------------------------------------------------------------

std::size_t LineCursor::nextBreak() {
    // Each of CR and LF is searched for again only once the walk has passed the last one found, so
    // a text that uses just one of them is still scanned once in all.
    const auto search = [this](char c, std::size_t from) {
        const void* p = std::memchr(m_text.data() + from, c, m_text.size() - from);
        return p ? static_cast<std::size_t>(static_cast<const char*>(p) - m_text.data()) : m_text.size();
    };
    if (!m_searched || m_nextCr < m_pos)
        m_nextCr = search('\r', m_pos);
    if (!m_searched || m_nextLf < m_pos)
        m_nextLf = search('\n', m_pos);
    m_searched = true;
    return std::min(m_nextCr, m_nextLf);
}

bool LineCursor::next(std::string_view& line) {
    if (m_pos >= m_text.size())
        return false;
    const std::size_t end = nextBreak();
    line = m_text.substr(m_pos, end - m_pos);
    m_pos = end;
    if (end < m_text.size()) {
        ++m_pos;
        if (m_text[end] == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_pos;
    }
    return true;
}
