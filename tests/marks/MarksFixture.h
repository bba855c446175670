#pragma once

#include "Collation.h"
#include "Mark.h"
#include "MarkDatabase.h"
#include "MarkProblem.h"
#include "Messages.h"
#include "Register.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Readable failure output for texts and marks.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const MarkKey& k, std::ostream* os) {
    *os << (k.book + QLatin1Char('/') + k.page + QLatin1Char('/') + k.line + QLatin1Char(' ') + k.surname +
            QStringLiteral(", ") + k.givenNames)
               .toStdString();
}
// A problem as the user reads it (in English: the tests install no translation).
inline QString said(const MarkProblem& p) { return messages::markProblem(p).plain(); }
inline QStringList said(const std::vector<MarkFileProblem>& problems) {
    QStringList texts;
    for (const MarkFileProblem& p : problems)
        texts.append(messages::markFileProblem(p).plain());
    return texts;
}
inline void PrintTo(const MarkProblem& p, std::ostream* os) { PrintTo(said(p), os); }
inline void PrintTo(const Mark& m, std::ostream* os) {
    PrintTo(m.key, os);
    *os << (m.star ? " *" : " -") << " [" << statusWord(m.status).toStdString() << "] ";
    PrintTo(m.note.left(60), os);
}

inline const QString MarksRegister = QStringLiteral(TEST_DATA_DIR "/marks_register.mrv");
inline const QString CorrectedRegister = QStringLiteral(TEST_DATA_DIR "/marks_register_corrected.mrv");

// A register as the viewer opens it.
inline std::shared_ptr<Register> loadRegister(const QString& path) {
    static const Collation collation(QStringLiteral("en_US"));
    const QByteArray bytes = QFile::encodeName(path);
    return Register::open(bytes.toStdString(), collation).reg;
}

// A writer or a reader that waits for a lock a tenth of a second.
inline MarkDatabase::Options testOptions(bool write) {
    MarkDatabase::Options options;
    options.busyTimeoutMs = 100;
    options.write = write;
    return options;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline QByteArray sha256Of(const QString& path) {
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256).toHex();
}

inline bool copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner |
                                                                  QFile::ReadGroup | QFile::ReadOther);
}

// Runs observe in a child process that file permissions hold for (as root it becomes the user nobody,
// whom nothing lets past a mode bit), and returns what it reported. The files it opens must be open to
// others.
inline std::string observeAsOrdinaryUser(const std::function<std::string()>& observe) {
    int channel[2];
    if (pipe(channel) != 0)
        return "(no pipe)";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const bool dropped =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
        const std::string seen = dropped ? observe() : "(could not become an ordinary user)";
        const ssize_t written = write(channel[1], seen.data(), seen.size());
        _exit(written == static_cast<ssize_t>(seen.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seen : "(the child failed) " + seen;
}
