#include "MarkFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace markfiles {

namespace {

enum class Side { Wal, Shm, Journal };

// The first bytes of a file, read without following a link and without waiting (a FIFO gives none).
struct Opened {
    bool exists = false;
    struct stat st {};
    QByteArray head;
};

Opened look(const QString& path, bool followLink, int headBytes) {
    Opened o;
    const QByteArray native = QFile::encodeName(path);
    if ((followLink ? ::stat(native.constData(), &o.st) : ::lstat(native.constData(), &o.st)) != 0)
        return o;
    o.exists = true;
    if (!S_ISREG(o.st.st_mode))
        return o;
    const int fd = ::open(native.constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return o;
    o.head.resize(headBytes);
    qsizetype got = 0;
    while (got < headBytes) {
        const ssize_t n = ::read(fd, o.head.data() + got, static_cast<std::size_t>(headBytes - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    o.head.truncate(got);
    return o;
}

quint32 bigEndian(const QByteArray& bytes, int at) {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// How SQLite begins each side file (see its file format): the WAL header's magic number, the version
// of the wal-index in the machine's own byte order (or an index not yet written), the journal's magic.
bool beginsAsSqliteDoes(Side side, const Opened& o) {
    if (o.st.st_size == 0)
        return true;
    switch (side) {
    case Side::Wal: {
        if (o.head.size() < 4)
            return false;
        const quint32 magic = bigEndian(o.head, 0);
        return magic == 0x377f0682 || magic == 0x377f0683;
    }
    case Side::Shm: {
        // SQLite cuts a new index to three bytes before it writes it; zeros until then.
        if (o.head.count('\0') == o.head.size())
            return true;
        quint32 version = 0;
        if (o.head.size() >= 4)
            std::memcpy(&version, o.head.constData(), sizeof version);
        return version == 3007000;
    }
    case Side::Journal: return o.head.startsWith(QByteArray::fromHex("d9d505f920a163d7"));
    }
    return false;
}

// The register path is, if any (the marks database itself may be among the protected files too).
std::optional<QString> registerAt(const QString& path, const ProtectedFiles& registers) {
    const std::optional<ProtectedFiles::Match> m = registers.find(path);
    if (!m || m->kind != ProtectedFiles::Kind::Register)
        return std::nullopt;
    return QFile::decodeName(QByteArray(m->path.data(), static_cast<qsizetype>(m->path.size())));
}

using State = Verdict::State;

} // namespace

std::array<QString, 3> sideFiles(const QString& path) {
    return {path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), path + QStringLiteral("-journal")};
}

std::optional<Verdict> registerAmong(const QString& path, const ProtectedFiles& registers) {
    if (const std::optional<QString> reg = registerAt(path, registers))
        return Verdict{State::IsRegister, path, *reg};
    for (const QString& side : sideFiles(path))
        if (const std::optional<QString> reg = registerAt(side, registers))
            return Verdict{State::IsRegister, side, *reg};
    return std::nullopt;
}

Verdict check(const QString& path, const ProtectedFiles& registers, quint32 applicationId) {
    if (std::optional<Verdict> reg = registerAmong(path, registers))
        return *reg;
    Verdict verdict{State::Missing, path, {}};
    // The header: "SQLite format 3" and a NUL, then at byte 68 the application's own number.
    const Opened main = look(path, true, 100);
    if (main.exists && !S_ISREG(main.st.st_mode))
        return {State::NotAFile, path, {}};
    if (main.exists) {
        if (main.head.size() < 100 || !main.head.startsWith(QByteArrayView("SQLite format 3\0", 16)) ||
            bigEndian(main.head, 68) != applicationId)
            return {State::NotMarks, path, {}};
        verdict.state = State::MarksDatabase;
    }
    const std::array<QString, 3> sides = sideFiles(path);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Opened side = look(sides[i], false, 8);
        if (!side.exists)
            continue;
        if (!S_ISREG(side.st.st_mode) || side.st.st_nlink != 1 ||
            !beginsAsSqliteDoes(static_cast<Side>(i), side))
            return {State::ForeignSide, sides[i], {}};
    }
    return verdict;
}

MarkProblem refusalOf(const QString& path, const Verdict& v) {
    using State = Verdict::State;
    MarkProblem p;
    p.path = QDir::toNativeSeparators(path);
    switch (v.state) {
    case State::IsRegister:
        p.what = v.file == path ? MarkProblem::What::IsTheRegister : MarkProblem::What::SideFileIsRegister;
        p.file = QDir::toNativeSeparators(v.file);
        p.registerPath = QDir::toNativeSeparators(v.registerPath);
        break;
    case State::NotAFile: p.what = MarkProblem::What::NotAFile; break;
    case State::NotMarks: p.what = MarkProblem::What::NotMarks; break;
    case State::ForeignSide:
        p.what = MarkProblem::What::ForeignSideFile;
        p.file = QDir::toNativeSeparators(v.file);
        break;
    case State::Missing:
    case State::MarksDatabase: break;
    }
    return p;
}

bool statOf(const QString& path, struct stat& st) {
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool sameState(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool giveName(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return true;
    // A file system that cannot rename without replacing may still link.
    if (::link(source.constData(), target.constData()) == 0 || errno == EEXIST)
        return true;
    // One that cannot link either (FAT): the name is taken unless it was meanwhile.
    struct stat st {};
    return ::stat(target.constData(), &st) == 0 || ::rename(source.constData(), target.constData()) == 0;
}

} // namespace markfiles
