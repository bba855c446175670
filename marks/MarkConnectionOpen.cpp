// MarkConnection: how the files are looked at, made and opened.
#include "MarkConnection.h"

#include "MarkFiles.h"
#include "MarkSql.h"
#include "MarkTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace marksql;
using namespace marktexts;

namespace {

// Why the files at path are not opened, for the user.
QString refusalText(const QString& path, const markfiles::Verdict& v) {
    using State = markfiles::Verdict::State;
    switch (v.state) {
    case State::IsRegister:
        if (v.file == path)
            return QStringLiteral("The marks database %1 is the register %2, which is never written. ")
                       .arg(shown(path), shown(v.registerPath)) +
                   NotShown;
        return QStringLiteral("The marks database %1 cannot be used: %2 beside it is the register %3, which "
                              "is never written. ")
                   .arg(shown(path), shown(v.file), shown(v.registerPath)) +
               NotShownFiles;
    case State::NotAFile:
        return QStringLiteral("The marks database %1 is not a file. ").arg(shown(path)) + NotShown;
    case State::NotMarks: return notMarksText(path);
    case State::ForeignSide:
        return QStringLiteral("The marks database %1 cannot be used: %2 beside it is no file SQLite made "
                              "for it. ")
                   .arg(shown(path), shown(v.file)) +
               NotShownFiles;
    case State::Missing:
    case State::MarksDatabase: break;
    }
    return QString();
}

// The first format: where each register's versions were seen, and the marks.
const char* const Schema[] = {
    "CREATE TABLE register_versions ("
    " content TEXT NOT NULL PRIMARY KEY,"
    " register TEXT NOT NULL,"
    " path TEXT NOT NULL,"
    " seen TEXT NOT NULL) WITHOUT ROWID",
    "CREATE INDEX register_versions_by_path ON register_versions (path, seen)",
    "CREATE TABLE marks ("
    " register TEXT NOT NULL,"
    " book TEXT NOT NULL,"
    " page TEXT NOT NULL,"
    " line TEXT NOT NULL,"
    " surname TEXT NOT NULL,"
    " given_names TEXT NOT NULL,"
    " star INTEGER NOT NULL DEFAULT 0 CHECK (star IN (0, 1)),"
    " status INTEGER NOT NULL DEFAULT 0 CHECK (status BETWEEN 0 AND 3),"
    " note TEXT NOT NULL DEFAULT '',"
    " changed TEXT NOT NULL,"
    " PRIMARY KEY (register, book, page, line, surname, given_names)) WITHOUT ROWID",
};

bool statOf(const QString& path, struct stat& st) {
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool sameState(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Gives the finished file at from the name to, unless a file took that name meanwhile (another viewer
// made the database first: then that one is used). False when neither happened.
bool publish(const QString& from, const QString& to) {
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

} // namespace

bool MarkConnection::unchangedSinceOpened() const {
    if (!m_unlocked)
        return true;
    struct stat now {};
    return statOf(m_path, now) && sameState(now, m_opened) &&
           !QFileInfo::exists(markfiles::sideFiles(m_path)[0]);
}

bool MarkConnection::giveUpIfRegister(const ProtectedFiles& registers) {
    if (m_access == Access::Unavailable)
        return false;
    const std::optional<markfiles::Verdict> reg = markfiles::registerAmong(m_path, registers);
    if (!reg)
        return false;
    unavailable(refusalText(m_path, *reg));
    return true;
}

void MarkConnection::open() {
    using State = markfiles::Verdict::State;
    if (m_path.isEmpty())
        return unavailable(noFolderProblem());
    markfiles::Verdict files = markfiles::check(m_path, m_options.registers, ApplicationId);
    if (files.state == State::Missing && !m_options.write) {
        m_absent = true;
        m_access = Access::ReadOnly;
        return;
    }
    if (files.state == State::Missing) {
        if (!createFile())
            return;
        // Made here or, meanwhile, by another viewer: looked at as any other file.
        files = markfiles::check(m_path, m_options.registers, ApplicationId);
        if (files.state == State::Missing)
            return unavailable(
                QStringLiteral("The marks database %1 cannot be created. Marks cannot be saved.")
                    .arg(shown(m_path)));
    }
    if (!files.usable())
        return unavailable(refusalText(m_path, files));

    if (!m_options.write) {
        if (const QString error = connectReadOnly(); !error.isEmpty())
            return unavailable(cannotOpenText(m_path, error));
        m_access = Access::ReadOnly;
        return inspect();
    }
    m_access = Access::ReadWrite;
    if (!QFileInfo(m_path).isWritable()) {
        reopenReadOnly(readOnlyText(m_path));
        if (m_access == Access::ReadOnly)
            inspect();
        return;
    }
    if (const QString error = connect(Mode::ReadWrite); !error.isEmpty()) {
        reopenReadOnly(
            QStringLiteral("The marks database %1 cannot be written (%2). ").arg(shown(m_path), error) +
            ShownOnly);
        if (m_access == Access::Unavailable)
            return;
    }
    inspect();
}

bool MarkConnection::createFile() {
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        unavailable(
            QStringLiteral("The marks database %1 cannot be created: its folder cannot be made. Marks "
                           "cannot be saved.")
                .arg(shown(m_path)));
        return false;
    }
    // The tables are made in a file of its own, which takes the name once it is whole: nobody ever sees an
    // empty marks database, and a file that appears at the name meanwhile is never written.
    // Made as SQLite makes a database: readable by all, writable by its owner, as the umask allows.
    QString madePath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        madePath = info.absoluteFilePath() + QStringLiteral(".new-") +
                   QString::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(QFile::encodeName(madePath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        unavailable(QStringLiteral("The marks database %1 cannot be created (%2). Marks cannot be saved.")
                        .arg(shown(m_path), QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    ::close(fd);
    QString error = connect(Mode::ReadWrite, madePath);
    if (error.isEmpty()) {
        const QSqlDatabase d = db();
        WriteTransaction t(d);
        QSqlQuery q(d);
        bool ok = t.begun();
        for (const char* statement : Schema)
            ok = ok && run(q, statement);
        ok = ok && run(q, qPrintable(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId))) &&
             run(q, qPrintable(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))) && t.commit();
        if (!ok)
            error = reason(q.lastError().isValid() ? q.lastError() : t.error());
        // WAL: readers never wait for a writer, and two viewers can keep the file open.
        else if (!run(q, "PRAGMA journal_mode = WAL") || !q.next() ||
                 q.value(0).toString() != QLatin1String("wal"))
            error = QStringLiteral("WAL mode cannot be set");
    }
    disconnect();
    const bool published = error.isEmpty() && publish(madePath, m_path);
    if (error.isEmpty() && !published)
        error = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(madePath);
    for (const QString& side : markfiles::sideFiles(madePath))
        QFile::remove(side);
    if (!error.isEmpty()) {
        unavailable(QStringLiteral("The marks database %1 cannot be made ready (%2). Marks cannot be saved.")
                        .arg(shown(m_path), error));
        return false;
    }
    return true;
}

QString MarkConnection::connectReadOnly() {
    disconnect();
    // With no WAL beside it, no other program has the file open now.
    const std::array<QString, 3> sides = markfiles::sideFiles(m_path);
    m_unlocked = m_options.leaveNothing && !QFileInfo::exists(sides[0]) && !QFileInfo::exists(sides[1]) &&
                 statOf(m_path, m_opened);
    m_immutable = m_immutable || m_unlocked;
    return connect(m_immutable ? Mode::Immutable : Mode::ReadOnly);
}
