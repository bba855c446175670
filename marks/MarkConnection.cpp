#include "MarkConnection.h"

#include "MarkSql.h"
#include "MarkTexts.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <optional>

using namespace marksql;
using namespace marktexts;

namespace {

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

QString MarkConnection::noFolderProblem() {
    const userfolders::Folder data = userfolders::dataHome();
    return QStringLiteral(
               "No folder for the marks database can be found: %1. Marks are not shown and cannot be "
               "saved.")
        .arg(data.found() ? QStringLiteral("none is named") : data.problem);
}

MarkConnection::MarkConnection(QString path, Options options) : m_path(std::move(path)), m_options(options) {
    open();
}

MarkConnection::~MarkConnection() {
    if (m_access == Access::ReadWrite) {
        // Another viewer may keep the file open: move what this one wrote into the main file now.
        QSqlQuery q(db());
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    }
    disconnect();
}

QSqlDatabase MarkConnection::db() const { return QSqlDatabase::database(m_connection, false); }

QSqlDatabase MarkConnection::use() const {
    applyWaitBudget();
    return db();
}

void MarkConnection::applyWaitBudget() const {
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

QString MarkConnection::writeFailure(const QSqlError& error) const {
    if (m_access != Access::ReadWrite)
        return QStringLiteral("The change was not saved. ") + m_problem;
    switch (code(error)) {
    case Busy:
    case Locked:
        return QStringLiteral("The marks database %1 is busy: another program is writing to it. The change "
                              "was not saved; try again.")
            .arg(shown(m_path));
    case ReadOnly:
        return QStringLiteral("The marks database %1 is read-only. The change was not saved.")
            .arg(shown(m_path));
    default:
        return QStringLiteral("The change could not be saved in the marks database %1 (%2).")
            .arg(shown(m_path), reason(error));
    }
}

void MarkConnection::disconnect() {
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase d = db();
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

QString MarkConnection::connect(Mode mode, const QString& path) {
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

void MarkConnection::unavailable(const QString& problem) {
    m_access = Access::Unavailable;
    m_problem = problem;
    disconnect();
}

void MarkConnection::reopenReadOnly(const QString& problem) {
    if (const QString error = connectReadOnly(); !error.isEmpty())
        return unavailable(cannotOpenText(m_path, error));
    m_access = Access::ReadOnly;
    m_problem = problem;
}

void MarkConnection::unreadable(const QSqlError& error) {
    const int c = code(error);
    if (c == Busy || c == Locked)
        return unavailable(
            QStringLiteral("The marks database %1 is held by another program (%2). Marks are not "
                           "shown and cannot be saved; try again later.")
                .arg(shown(m_path), reason(error)));
    unavailable(
        QStringLiteral("The marks database %1 cannot be read (%2). ").arg(shown(m_path), reason(error)) +
        NotShown);
}

void MarkConnection::inspect() {
    applyWaitBudget();
    for (;;) {
        QSqlError error;
        const std::optional<Header> h = readHeader(db(), error);
        // A WAL file in a folder this user cannot write: its index cannot be made beside it.
        if (!h && (code(error) == CantOpen || code(error) == ReadOnly) && !m_immutable) {
            m_immutable = true;
            if (const QString why = connect(Mode::Immutable); !why.isEmpty())
                return unavailable(cannotOpenText(m_path, why));
            if (m_access == Access::ReadWrite)
                m_problem = readOnlyText(m_path);
            m_access = Access::ReadOnly;
            continue;
        }
        if (!h)
            return unreadable(error);
        if (h->applicationId != ApplicationId || h->version < 1)
            return unavailable(notMarksText(m_path));
        if (h->version > SchemaVersion) {
            reopenReadOnly(
                QStringLiteral("The marks database %1 was written by a newer version of this program "
                               "(format %2; this version knows format %3). ")
                    .arg(shown(m_path))
                    .arg(h->version)
                    .arg(SchemaVersion) +
                ShownOnly);
            if (m_access == Access::ReadOnly && !columnsReadable())
                unavailable(
                    QStringLiteral("The marks database %1 was written by a newer version of this program "
                                   "(format %2) and cannot be read by this one. ")
                        .arg(shown(m_path))
                        .arg(h->version) +
                    NotShown);
            return;
        }
        break;
    }
    if (m_options.checkWhole && !quickCheckPasses()) {
        reopenReadOnly(
            QStringLiteral("The marks database %1 is damaged. Marks are shown as far as they can be "
                           "read but cannot be changed; the file is left as it is.")
                .arg(shown(m_path)));
        return;
    }
    if (!columnsReadable())
        return unavailable(QStringLiteral("The marks database %1 is damaged (its tables cannot be read). ")
                               .arg(shown(m_path)) +
                           NotShown);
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
            return reopenReadOnly(readOnlyText(m_path));
    }
    configureWriting();
}

bool MarkConnection::columnsReadable() const {
    QSqlQuery q(db());
    return run(q, "SELECT register, book, page, line, surname, given_names, star, status, note FROM marks "
                  "LIMIT 0") &&
           run(q, "SELECT content, register, path, seen FROM register_versions LIMIT 0");
}

bool MarkConnection::quickCheckPasses() const {
    QSqlQuery q(db());
    return run(q, "PRAGMA quick_check") && q.next() && q.value(0).toString() == QLatin1String("ok");
}

void MarkConnection::configureWriting() {
    // NORMAL: a commit waits for no disk flush; after a crash of the program nothing committed is lost,
    // after a power failure at most the last commits, and the file is never damaged.
    QSqlQuery q(db());
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}
