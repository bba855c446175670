#include "SafeSave.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SaveResult failed(const QString& reason) { return {SaveResult::Status::Failed, reason, {}}; }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What a writer's failure is called when the device itself saw none.
const QString WriterFailed = QStringLiteral("the contents could not be made");

// While it lives, a write to a pipe without a reader fails with EPIPE on this thread instead of raising
// SIGPIPE, whose default ends the program. A SIGPIPE the writes raised is taken off before the thread's
// old signal mask returns; one that was waiting already stays.
class PipeSignalBlock {
public:
    PipeSignalBlock() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~PipeSignalBlock() {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    PipeSignalBlock(const PipeSignalBlock&) = delete;
    PipeSignalBlock& operator=(const PipeSignalBlock&) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_old{};
    bool m_wasPending = false;
};

// The writer's device: its bytes go to the file descriptor in blocks, and a failed write keeps the
// system's reason. (QFile keeps none when a write stops part way, as on a full disk, and reports an
// "Unknown error".)
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }
    // Writes what is still held; false when that failed.
    bool finish() { return !m_failed && flushBlock(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_failed)
            return -1;
        m_block.append(data, size);
        if (m_block.size() >= BlockBytes && !flushBlock())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype BlockBytes = 64 * 1024;

    bool flushBlock() {
        qsizetype done = 0;
        while (done < m_block.size()) {
            const ssize_t n =
                ::write(m_fd, m_block.constData() + done, static_cast<std::size_t>(m_block.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_failed = true;
                setErrorString(n < 0 ? systemReason(errno) : QStringLiteral("nothing could be written"));
                return false;
            }
            done += n;
        }
        m_block.clear();
        return true;
    }

    int m_fd;
    QByteArray m_block;
    bool m_failed = false;
};

// Runs the writer on fd; true when it wrote everything, reason says why not.
bool runWriter(int fd, const SaveWriter& write, QString& reason) {
    DescriptorDevice device(fd);
    if (write(device) && device.finish())
        return true;
    reason = device.failed() ? device.errorString() : WriterFailed;
    return false;
}

SaveResult writeReplacing(const QString& path, const SaveWriter& write) {
    // QSaveFile names the temporary file, keeps an older file's permissions, syncs and renames; the
    // bytes go through its descriptor.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    QString reason;
    if (!runWriter(file.handle(), write, reason)) {
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}

SaveResult writeInPlace(const QByteArray& path, bool fifo, const SaveWriter& write) {
    // Not blocking: a FIFO without a reader answers ENXIO at once instead of waiting for one.
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return failed(fifo && error == ENXIO ? QStringLiteral("no program is reading from it")
                                             : systemReason(error));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        ::close(fd);
        return failed(QStringLiteral("the file changed while it was opened"));
    }
    // The writes wait as writes to any file do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QString reason;
    bool written = false;
    {
        const PipeSignalBlock noSigpipe;
        written = runWriter(fd, write, reason);
    }
    if (::close(fd) != 0 && written) {
        written = false;
        reason = systemReason(errno);
    }
    return written ? SaveResult{} : failed(reason);
}

} // namespace

std::optional<SaveResult> refusal(const QString& path, const ProtectedFiles& protectedFiles) {
    const std::optional<ProtectedFiles::Match> m = protectedFiles.find(path);
    if (!m)
        return std::nullopt;
    return SaveResult{SaveResult::Status::Protected, {}, m->path, m->kind};
}

SaveResult saveFile(const QString& path, const ProtectedFiles& protectedFiles, const SaveWriter& write) {
    if (std::optional<SaveResult> refused = refusal(path, protectedFiles))
        return *refused;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        // A name that is not there yet (or a link to one) becomes a new file; any other trouble with
        // the name is reported as the system puts it.
        if (errno != ENOENT)
            return failed(systemReason(errno));
        return writeReplacing(path, write);
    }
    if (S_ISREG(st.st_mode))
        return writeReplacing(path, write);
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return writeInPlace(native, S_ISFIFO(st.st_mode), write);
    if (S_ISDIR(st.st_mode))
        return failed(QStringLiteral("it is a folder"));
    return failed(QStringLiteral("it is neither a file, a character device nor a FIFO"));
}
