#include "MarkDatabase.h"

#include "MarkFiles.h"
#include "MarkSql.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

using namespace marksql;

namespace {

QString now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

Mark markFrom(const QSqlQuery& q) {
    Mark m;
    m.key = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
             q.value(4).toString()};
    m.star = q.value(5).toInt() != 0;
    const int status = q.value(6).toInt();
    m.status = status > 0 && status < MarkStatusCount ? static_cast<MarkStatus>(status) : MarkStatus::None;
    m.note = q.value(7).toString();
    return m;
}

} // namespace

// The mark of one record as the database holds it (an empty mark when there is none).
bool MarkDatabase::readMark(const QString& registerId, const MarkKey& key, Mark& mark) const {
    if (!m_readMark.run(db(), {registerId, key.book, key.page, key.line, key.surname, key.givenNames}))
        return false;
    QSqlQuery& q = m_readMark.query();
    mark = q.next() ? markFrom(q) : Mark{key, false, MarkStatus::None, {}};
    m_readMark.done();
    return true;
}

// Stores a mark; an empty one is deleted.
bool MarkDatabase::writeMark(const QString& registerId, const Mark& m) {
    if (m.isEmpty())
        return m_deleteMark.run(
            db(), {registerId, m.key.book, m.key.page, m.key.line, m.key.surname, m.key.givenNames});
    return m_writeMark.run(db(), {registerId, m.key.book, m.key.page, m.key.line, m.key.surname,
                                  m.key.givenNames, int(m.star), static_cast<int>(m.status), m.note, now()});
}

QSqlError MarkDatabase::lastWriteError(const Mark& m) const {
    return (m.isEmpty() ? m_deleteMark : m_writeMark).query().lastError();
}

namespace {

std::optional<Mark> kept(const Mark& m) { return m.isEmpty() ? std::nullopt : std::optional<Mark>(m); }

} // namespace

QString MarkDatabase::defaultPath() {
    // Qt's test mode puts the folder apart for a test.
    if (QStandardPaths::isTestModeEnabled())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/marks.sqlite");
    const userfolders::Folder data = userfolders::dataHome();
    if (!data.found())
        return QString();
    QString folder = data.path;
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!part.isEmpty())
            folder += QLatin1Char('/') + part;
    return folder + QStringLiteral("/marks.sqlite");
}

MarkProblem MarkDatabase::noDefaultPath() {
    return defaultPath().isEmpty() ? noFolderProblem() : MarkProblem();
}

QString MarkDatabase::registerFor(const QString& contentId, const QString& location) {
    if (access() == Access::Unavailable || absent())
        return contentId;
    const QSqlDatabase db = use();
    // Remembering is bookkeeping: when the lock cannot be had, the answer is still given.
    std::optional<WriteTransaction> t;
    if (writable())
        t.emplace(db);
    QSqlQuery q(db);
    QString registerId;
    bool known = false;
    if (run(q, "SELECT register FROM register_versions WHERE content = ?", {contentId}) && q.next()) {
        registerId = q.value(0).toString();
        known = true;
    } else if (run(q, "SELECT register FROM register_versions WHERE path = ? ORDER BY seen DESC LIMIT 1",
                   {location}) &&
               q.next()) {
        registerId = q.value(0).toString();
    } else {
        registerId = contentId;
    }
    q.finish();
    if (t && t->begun()) {
        const bool written = known
                                 ? run(q, "UPDATE register_versions SET path = ?, seen = ? WHERE content = ?",
                                       {location, now(), contentId})
                                 : run(q,
                                       "INSERT INTO register_versions (content, register, path, seen) "
                                       "VALUES (?, ?, ?, ?)",
                                       {contentId, registerId, location, now()});
        if (written)
            t->commit();
    }
    return registerId;
}

MarkProblem MarkDatabase::forEachMark(const QString& registerId, Reading reading, const Visit& visit) const {
    if (absent())
        return {};
    if (access() == Access::Unavailable)
        return problem();
    QSqlQuery q(use());
    q.setForwardOnly(true);
    const char* sql = "SELECT book, page, line, surname, given_names, star, status, note, 1 FROM marks WHERE "
                      "register = ? AND note <> ''";
    if (reading == Reading::WithoutNotes)
        sql = "SELECT book, page, line, surname, given_names, star, status, '', note <> '' FROM marks WHERE "
              "register = ?";
    else if (reading == Reading::WithNotes)
        sql = "SELECT book, page, line, surname, given_names, star, status, note, 1 FROM marks WHERE "
              "register = ?";
    const auto unreadable = [&] {
        return MarkProblem{.what = MarkProblem::What::MarksUnreadable,
                           .path = QDir::toNativeSeparators(path()),
                           .reason = reason(q.lastError())};
    };
    if (!run(q, sql, {registerId}))
        return unreadable();
    while (q.next()) {
        Mark m = markFrom(q);
        if (!visit(m, q.value(8).toInt() != 0))
            break;
    }
    if (q.lastError().isValid())
        return unreadable();
    return {};
}

MarkDatabase::Read MarkDatabase::marksOf(const QString& registerId) const {
    Read read;
    read.error = forEachMark(registerId, Reading::WithNotes, [&read](Mark& m, bool) {
        read.marks.push_back(std::move(m));
        return true;
    });
    if (!read.error.isEmpty())
        read.marks.clear();
    return read;
}

std::optional<Mark> MarkDatabase::markOf(const QString& registerId, const MarkKey& key) const {
    if (access() == Access::Unavailable || absent())
        return std::nullopt;
    use();
    Mark mark;
    if (!readMark(registerId, key, mark) || mark.isEmpty())
        return std::nullopt;
    return mark;
}

MarkWrite MarkDatabase::change(const QString& registerId, const MarkKey& key, MarkChange change) {
    MarkWrite w;
    if (change.note) {
        const std::optional<QString> note = cleanNote(*change.note);
        if (!note) {
            w.error.what = MarkProblem::What::NoteTooLong;
            return w;
        }
        change.note = *note;
    }
    if (!writable() || absent()) {
        w.error = writeFailure({});
        return w;
    }
    const QSqlDatabase db = use();
    WriteTransaction t(db);
    if (!t.begun()) {
        w.error = writeFailure(t.error());
        return w;
    }
    Mark current;
    if (!readMark(registerId, key, current)) {
        w.error = writeFailure(m_readMark.query().lastError());
        return w;
    }
    if (change.note && change.noteSeen && *change.noteSeen != current.note) {
        w.outcome = MarkWrite::Outcome::Conflict;
        w.stored = kept(current);
        return w;
    }
    const Mark next = applied(current, change);
    if (next != current && !writeMark(registerId, next)) {
        w.error = writeFailure(lastWriteError(next));
        return w;
    }
    if (!t.commit()) {
        w.error = writeFailure(t.error());
        return w;
    }
    w.outcome = MarkWrite::Outcome::Written;
    w.stored = kept(next);
    return w;
}

MarkDatabase::Merge::Merge(MarkDatabase& db, QString registerId)
    : m_db(db), m_registerId(std::move(registerId)) {
    if (!db.writable() || db.absent()) {
        m_error = db.writeFailure({});
        return;
    }
    m_transaction.emplace(db.use());
    if (!m_transaction->begun())
        m_error = db.writeFailure(m_transaction->error());
}

MarkDatabase::Merge::Outcome MarkDatabase::Merge::add(const Mark& theirs, MergePreference prefer,
                                                      std::vector<MarkConflict>& conflicts) {
    if (!m_error.isEmpty())
        return Outcome::Failed;
    Mark own;
    if (!m_db.readMark(m_registerId, theirs.key, own)) {
        m_error = m_db.writeFailure(m_db.m_readMark.query().lastError());
        return Outcome::Failed;
    }
    MergedMark merged = mergeMark(own, theirs, prefer);
    conflicts.insert(conflicts.end(), merged.conflicts.begin(), merged.conflicts.end());
    if (merged.mark == own)
        return own.isEmpty() ? Outcome::Nothing : Outcome::Unchanged;
    if (!m_db.writeMark(m_registerId, merged.mark)) {
        m_error = m_db.writeFailure(m_db.lastWriteError(merged.mark));
        return Outcome::Failed;
    }
    return own.isEmpty() ? Outcome::Added : Outcome::Updated;
}

bool MarkDatabase::Merge::commit() {
    if (!m_error.isEmpty())
        return false;
    if (!m_transaction->commit()) {
        m_error = m_db.writeFailure(m_transaction->error());
        return false;
    }
    return true;
}

void MarkDatabase::forgetStatements() {
    for (marksql::Statement* s : {&m_readMark, &m_writeMark, &m_deleteMark})
        s->forget();
}

std::optional<qint64> MarkDatabase::dataVersion() const {
    if (access() == Access::Unavailable || absent())
        return std::nullopt;
    QSqlQuery q(use());
    if (!run(q, "PRAGMA data_version") || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}
