#include "MarkDatabase.h"

#include "MarkFiles.h"
#include "MarkSql.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace marksql;

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

using What = MarkProblem::What;

MarkProblem problemOf(What what, const QString& path, const QString& reason = {}) {
    MarkProblem p;
    p.what = what;
    p.path = shown(path);
    p.reason = reason;
    return p;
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

struct Header {
    qint64 version = 0;
    qint64 applicationId = 0;
};

// One statement, so that both come from the same state of the file.
std::optional<Header> readHeader(const QSqlDatabase& db, QSqlError& error) {
    QSqlQuery q(db);
    if (!run(q, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT application_id FROM "
                "pragma_application_id)") ||
        !q.next()) {
        error = q.lastError();
        return std::nullopt;
    }
    return Header{q.value(0).toLongLong(), q.value(1).toLongLong()};
}

} // namespace

MarkProblem MarkDatabase::noFolderProblem() {
    const userfolders::Folder data = userfolders::dataHome();
    MarkProblem p;
    p.what = What::NoFolder;
    p.file = data.found() ? QString() : data.unset;
    return p;
}

MarkDatabase::MarkDatabase(QString path) : MarkDatabase(std::move(path), Options()) {}

MarkDatabase::MarkDatabase(QString path, Options options) : m_path(std::move(path)), m_options(options) {
    open();
}

MarkDatabase::~MarkDatabase() {
    if (m_access == Access::ReadWrite) {
        // Another viewer may keep the file open: move what this one wrote into the main file now.
        QSqlQuery q(db());
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
    disconnect();
}

QSqlDatabase MarkDatabase::db() const { return QSqlDatabase::database(m_connection, false); }

QSqlDatabase MarkDatabase::use() const {
    applyWaitBudget();
    return db();
}

void MarkDatabase::applyWaitBudget() const {
    if (!m_inAction) {
        m_inAction = true;
        m_waitUntil = QDeadlineTimer(m_options.busyTimeoutMs);
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread()) {
            if (!m_actions)
                m_actions = std::make_unique<QObject>();
            QTimer::singleShot(0, m_actions.get(), [this] { m_inAction = false; });
        }
    }
    const int left = static_cast<int>(std::max<qint64>(0, m_waitUntil.remainingTime()));
    if (left == m_appliedTimeout || m_connection.isEmpty())
        return;
    QSqlQuery q(db());
    if (q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(left)))
        m_appliedTimeout = left;
}

MarkProblem MarkDatabase::writeFailure(const QSqlError& error) const {
    if (m_access != Access::ReadWrite) {
        MarkProblem p = m_problem;
        p.changeNotSaved = true;
        return p;
    }
    switch (code(error)) {
    case Busy:
    case Locked: return problemOf(What::Busy, m_path);
    case ReadOnly: return problemOf(What::ChangeReadOnly, m_path);
    default: return problemOf(What::ChangeFailed, m_path, reason(error));
    }
}

bool MarkDatabase::unchangedSinceOpened() const {
    if (!m_unlocked)
        return true;
    struct stat now {};
    return markfiles::statOf(m_path, now) && markfiles::sameState(now, m_opened) &&
           !QFileInfo::exists(markfiles::sideFiles(m_path)[0]);
}

bool MarkDatabase::giveUpIfRegister(const ProtectedFiles& registers) {
    if (m_access == Access::Unavailable)
        return false;
    const std::optional<markfiles::Verdict> reg = markfiles::registerAmong(m_path, registers);
    if (!reg)
        return false;
    unavailable(markfiles::refusalOf(m_path, *reg));
    return true;
}

void MarkDatabase::disconnect() {
    if (m_connection.isEmpty())
        return;
    forgetStatements(); // they go before the connection they were prepared on
    {
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

QString MarkDatabase::connect(Mode mode, const QString& path) {
    disconnect();
    const QString file = path.isEmpty() ? m_path : path;
    static std::atomic<int> connections{0};
    m_connection = QStringLiteral("mrv-marks-%1").arg(++connections);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!d.isValid())
        return QStringLiteral("the SQLite driver of Qt is missing");
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_options.busyTimeoutMs);
    if (mode != Mode::ReadWrite)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (mode == Mode::Immutable) {
        // Read as it lies, when nobody changes it: SQLite then takes no locks and makes no files beside it.
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        d.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                          QStringLiteral("?immutable=1"));
    } else {
        d.setDatabaseName(file);
    }
    d.setConnectOptions(options);
    m_appliedTimeout = m_options.busyTimeoutMs;
    return d.open() ? QString() : reason(d.lastError());
}

void MarkDatabase::unavailable(const MarkProblem& problem) {
    m_access = Access::Unavailable;
    m_problem = problem;
    disconnect();
}

QString MarkDatabase::connectReadOnly() {
    disconnect();
    // With no WAL beside it, no other program has the file open now.
    const std::array<QString, 3> sides = markfiles::sideFiles(m_path);
    m_unlocked = m_options.leaveNothing && !QFileInfo::exists(sides[0]) && !QFileInfo::exists(sides[1]) &&
                 markfiles::statOf(m_path, m_opened);
    m_immutable = m_immutable || m_unlocked;
    return connect(m_immutable ? Mode::Immutable : Mode::ReadOnly);
}

void MarkDatabase::reopenReadOnly(const MarkProblem& problem) {
    if (const QString error = connectReadOnly(); !error.isEmpty())
        return unavailable(problemOf(What::CannotOpen, m_path, error));
    m_access = Access::ReadOnly;
    m_problem = problem;
}

void MarkDatabase::unreadable(const QSqlError& error) {
    const int c = code(error);
    if (c == Busy || c == Locked)
        return unavailable(problemOf(What::HeldByAnother, m_path, reason(error)));
    unavailable(problemOf(What::Unreadable, m_path, reason(error)));
}

void MarkDatabase::open() {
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
            return unavailable(problemOf(What::CannotBeCreated, m_path));
    }
    if (!files.usable())
        return unavailable(markfiles::refusalOf(m_path, files));

    if (!m_options.write) {
        if (const QString error = connectReadOnly(); !error.isEmpty())
            return unavailable(problemOf(What::CannotOpen, m_path, error));
        m_access = Access::ReadOnly;
        return inspect();
    }
    m_access = Access::ReadWrite;
    if (!QFileInfo(m_path).isWritable()) {
        reopenReadOnly(problemOf(What::ReadOnly, m_path));
        if (m_access == Access::ReadOnly)
            inspect();
        return;
    }
    if (const QString error = connect(Mode::ReadWrite); !error.isEmpty()) {
        reopenReadOnly(problemOf(What::CannotBeWritten, m_path, error));
        if (m_access == Access::Unavailable)
            return;
    }
    inspect();
}

bool MarkDatabase::createFile() {
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        unavailable(problemOf(What::FolderCannotBeMade, m_path));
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
        unavailable(problemOf(What::CannotCreate, m_path, QString::fromLocal8Bit(std::strerror(errno))));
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
    const bool published = error.isEmpty() && markfiles::giveName(madePath, m_path);
    if (error.isEmpty() && !published)
        error = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(madePath);
    for (const QString& side : markfiles::sideFiles(madePath))
        QFile::remove(side);
    if (!error.isEmpty()) {
        unavailable(problemOf(What::CannotMakeReady, m_path, error));
        return false;
    }
    return true;
}

void MarkDatabase::inspect() {
    applyWaitBudget();
    for (;;) {
        QSqlError error;
        const std::optional<Header> h = readHeader(db(), error);
        // A WAL file in a folder this user cannot write: its index cannot be made beside it.
        if (!h && (code(error) == CantOpen || code(error) == ReadOnly) && !m_immutable) {
            m_immutable = true;
            if (const QString why = connect(Mode::Immutable); !why.isEmpty())
                return unavailable(problemOf(What::CannotOpen, m_path, why));
            if (m_access == Access::ReadWrite)
                m_problem = problemOf(What::ReadOnly, m_path);
            m_access = Access::ReadOnly;
            continue;
        }
        if (!h)
            return unreadable(error);
        if (h->applicationId != ApplicationId || h->version < 1)
            return unavailable(problemOf(What::NotMarks, m_path));
        if (h->version > SchemaVersion) {
            MarkProblem newer = problemOf(What::NewerFormatReadable, m_path);
            newer.number = h->version;
            reopenReadOnly(newer);
            if (m_access == Access::ReadOnly && !columnsReadable()) {
                newer.what = What::NewerFormatUnreadable;
                unavailable(newer);
            }
            return;
        }
        break;
    }
    if (m_options.checkWhole && !quickCheckPasses()) {
        reopenReadOnly(problemOf(What::Damaged, m_path));
        return;
    }
    if (!columnsReadable())
        return unavailable(problemOf(What::TablesUnreadable, m_path));
    if (m_access != Access::ReadWrite)
        return;
    // Whether writing works at all: SQLite opens a file the system lets it only read without complaint,
    // and only a write says so. The header is written unchanged and the transaction rolled back. (Another
    // program writing now says nothing about it: the file is taken as writable.)
    applyWaitBudget();
    {
        WriteTransaction t(db());
        QSqlQuery q(db());
        const bool wrote =
            t.begun() && run(q, qPrintable(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)));
        const int failure = code(t.begun() ? q.lastError() : t.error());
        if (!wrote && (failure == ReadOnly || failure == CantOpen))
            return reopenReadOnly(problemOf(What::ReadOnly, m_path));
    }
    configureWriting();
}

bool MarkDatabase::columnsReadable() const {
    QSqlQuery q(db());
    return run(q, "SELECT register, book, page, line, surname, given_names, star, status, note FROM marks "
                  "LIMIT 0") &&
           run(q, "SELECT content, register, path, seen FROM register_versions LIMIT 0");
}

bool MarkDatabase::quickCheckPasses() const {
    QSqlQuery q(db());
    return run(q, "PRAGMA quick_check") && q.next() && q.value(0).toString() == QLatin1String("ok");
}

void MarkDatabase::configureWriting() {
    // NORMAL: a commit waits for no disk flush; after a crash of the program nothing committed is lost,
    // after a power failure at most the last commits, and the file is never damaged.
    QSqlQuery q(db());
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}
