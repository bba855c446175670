#pragma once

// The folder, register and marks database each mrv-tool marks test runs in.
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// marks_register.mrv in file order: 0 Lehmann Jakob 1/001/1, 1 Jung Bertha M. 1/001/2, 2 Clark Sarah
// 1/001/3, 3 Peña José 1/002/1, 4 Adams Bob and 5 Baker Carl both 1/002/2, 6 and 7 Smith Ann both
// 1/002/3, 8 Zimmer Otto 2/010/4. In name order: Adams, Baker, Clark, Jung, Lehmann, Peña, Smith,
// Smith, Zimmer.
inline const QString Fixture = QStringLiteral(TEST_DATA_DIR "/marks_register.mrv");
inline const QString Corrected = QStringLiteral(TEST_DATA_DIR "/marks_register_corrected.mrv");

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

struct Step {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* out;
    const char* err = "";
};

class MarksTool : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("registers"))));
        place(Fixture);
    }
    // Puts a register where the tests read it, as a user replacing the file would.
    void place(const QString& from) {
        QFile::remove(registerPath());
        ASSERT_TRUE(QFile::copy(from, registerPath()));
        QFile::setPermissions(registerPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    std::string path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }
    QString registerPath() const { return m_dir.filePath(QStringLiteral("registers/Obitra.mrv")); }

    ToolRun marks(std::vector<std::string> args, const char* db = "marks.sqlite") {
        args.insert(args.begin(), "marks");
        args.insert(args.end(),
                    {"--file", registerPath().toStdString(), "--db", path(db), "--locale", "en_US"});
        return runTool(args);
    }

    // Runs each step in turn on the same register and database.
    void runSteps(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            const ToolRun r = marks(s.args);
            EXPECT_EQ(r.exitCode, s.exitCode);
            EXPECT_EQ(r.out.toStdString(), s.out);
            // A usage error adds the usage; its first line is the message.
            EXPECT_EQ(r.err.left(r.err.indexOf('\n') + 1).toStdString(), s.err);
        }
    }

    QTemporaryDir m_dir;
};
