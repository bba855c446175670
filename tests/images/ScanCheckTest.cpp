// Checking the records against the scans: each step writes a research mark (confirmed, or to do with a
// note) through the marks of the window and shows the next record in the current order; the register
// itself is never written.
#include "ScanCheck.h"
#include "BrowserMarks.h"
#include "Messages.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The fixture register in name order: 0 Adams, 1 Baker, 2 Clark, ..., 9 Zimmer (ten records).
class Check : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/images_register.mrv"), registerPath()));
        m_registerBefore = digest(registerPath());
        RegisterBrowser::Options options;
        options.fileName = registerPath();
        options.localeName = QStringLiteral("en_US");
        m_browser = std::make_unique<RegisterBrowser>(m_view, options);
        ASSERT_TRUE(m_browser->FormCreate().ok());
        m_browser->FormShow();
    }
    void openMarks() {
        m_marks = std::make_unique<BrowserMarks>(*m_browser, m_dir.filePath(QStringLiteral("marks.sqlite")),
                                                 QStringLiteral("Marked Records"));
        m_check = std::make_unique<ScanCheck>(*m_browser, *m_marks);
    }
    QString registerPath() const { return m_dir.filePath(QStringLiteral("Obitra.mrv")); }
    static QByteArray digest(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    QString onView() const { return QString::fromLatin1(m_browser->curRecord()->Surname()); }
    // The mark of the record at a position of the current order: "confirmed", "to do: NOTE", "".
    QString markAt(int position) {
        m_browser->goToPosition(position);
        const std::optional<Mark> m = m_marks->markOnView();
        if (!m)
            return QString();
        return statusName(m->status) + (m->note.isEmpty() ? QString() : QStringLiteral(": ") + m->note);
    }

    QTemporaryDir m_dir;
    QByteArray m_registerBefore;
    RecordingView m_view;
    std::unique_ptr<RegisterBrowser> m_browser;
    std::unique_ptr<BrowserMarks> m_marks;
    std::unique_ptr<ScanCheck> m_check;
};

TEST_F(Check, ConfirmsOrFlagsEachRecordAndGoesOnInTheCurrentOrder) {
    openMarks();
    EXPECT_EQ(m_check->progress(), (ScanCheck::Progress{0, 10}));
    ASSERT_EQ(onView(), QStringLiteral("Adams"));

    ScanCheck::Step step = m_check->confirm();
    EXPECT_TRUE(step.write.written()) << messages::markProblem(step.write.error).plain().toStdString();
    EXPECT_TRUE(step.movedOn);
    EXPECT_EQ(onView(), QStringLiteral("Baker"));

    EXPECT_EQ(m_check->noteOnView(), QString());
    step = m_check->flag(QStringLiteral("age not legible"), QString());
    EXPECT_TRUE(step.write.written());
    EXPECT_EQ(onView(), QStringLiteral("Clark"));
    EXPECT_EQ(m_check->progress(), (ScanCheck::Progress{2, 10}));

    // Back to Baker: flagged again, the note offered is the one it has and the new one replaces it.
    EXPECT_TRUE(m_check->back());
    EXPECT_EQ(onView(), QStringLiteral("Baker"));
    EXPECT_EQ(m_check->noteOnView(), QStringLiteral("age not legible"));
    EXPECT_TRUE(
        m_check->flag(QStringLiteral("age 4 or 41?"), QStringLiteral("age not legible")).write.written());
    // Confirming a record flagged before makes it confirmed; its note stays.
    EXPECT_TRUE(m_check->back());
    EXPECT_TRUE(m_check->confirm().write.written());
    EXPECT_EQ(m_check->progress(), (ScanCheck::Progress{2, 10}));

    EXPECT_EQ(markAt(0), QStringLiteral("confirmed"));
    EXPECT_EQ(markAt(1), QStringLiteral("confirmed: age 4 or 41?"));
    EXPECT_EQ(markAt(2), QString());
    m_browser->btnFirstClick();
    EXPECT_FALSE(m_check->back()) << "nothing before the first record";

    // The last record is checked where it stands.
    m_browser->btnLastClick();
    step = m_check->confirm();
    EXPECT_TRUE(step.write.written());
    EXPECT_FALSE(step.movedOn);
    EXPECT_EQ(onView(), QStringLiteral("Zimmer"));
    EXPECT_EQ(m_check->progress(), (ScanCheck::Progress{3, 10}));

    EXPECT_EQ(digest(registerPath()), m_registerBefore);
}

TEST_F(Check, ANoteWrittenMeanwhileElsewhereIsNotReplaced) {
    openMarks();
    // Another viewer's note on Adams, written while the user was typing.
    BrowserMarks other(*m_browser, m_dir.filePath(QStringLiteral("marks.sqlite")),
                       QStringLiteral("Marked Records"));
    ASSERT_TRUE(other.setNoteOnView(QStringLiteral("theirs"), QString()).written());
    const ScanCheck::Step step = m_check->flag(QStringLiteral("mine"), QString());
    EXPECT_EQ(step.write.outcome, MarkWrite::Outcome::Conflict);
    EXPECT_FALSE(step.movedOn);
    EXPECT_EQ(onView(), QStringLiteral("Adams"));
    EXPECT_EQ(markAt(0), QStringLiteral("to do: theirs"));
}

TEST_F(Check, MarksThatCannotBeWrittenStopTheCheckWhereItIs) {
    QFile notADatabase(m_dir.filePath(QStringLiteral("marks.sqlite")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    openMarks();
    const ScanCheck::Step step = m_check->confirm();
    EXPECT_FALSE(step.write.written());
    EXPECT_FALSE(step.write.error.isEmpty());
    EXPECT_FALSE(step.movedOn);
    EXPECT_EQ(onView(), QStringLiteral("Adams"));
    EXPECT_EQ(m_check->progress(), (ScanCheck::Progress{0, 10}));
    EXPECT_EQ(digest(registerPath()), m_registerBefore);
}

} // namespace
