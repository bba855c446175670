// The marks of a register: following records through orders, moves and corrected versions, records
// that share a line, searches, mark files between two databases, and a register that is never written.
#include "RegisterMarks.h"
#include "MarkDatabase.h"
#include "MarksCsvFile.h"
#include "MarksFixture.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "Tabs.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

// The fixture register's records in file order: 0 Lehmann, 1 Jung, 2 Clark, 3 Peña, 4 Adams and 5 Baker
// (both 1/002/2), 6 and 7 Smith Ann (both 1/002/3), 8 Zimmer.
constexpr std::uint32_t Lehmann = 0, Jung = 1, Clark = 2, Pena = 3, Adams = 4, Baker = 5, SmithA = 6,
                        SmithB = 7, Zimmer = 8;

// A register file of the test's own, its database, and its marks as a viewer opens them.
// A mark file saved as the program saves one: whole, and never over the register.
SaveResult saveMarks(const QString& path, const RegisterMarks& marks, const RecordList& order,
                     const QString& registerFile) {
    return saveFile(path, ProtectedFiles({registerFile.toStdString()}), marksCsvWriter(marks, order));
}

class Marked : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("registers"))));
        ASSERT_TRUE(copyFile(MarksRegister, registerPath()));
        open();
    }

    QString registerPath() const { return m_dir.filePath(QStringLiteral("registers/Obitra.mrv")); }
    QString dbPath(const char* name = "marks.sqlite") const {
        return m_dir.filePath(QString::fromUtf8(name));
    }

    // Opens (again) the register at path with the database, as the viewer would.
    void open(const QString& path = {}, const char* db = "marks.sqlite") {
        const QString file = path.isEmpty() ? registerPath() : path;
        m_marks.reset();
        m_register = loadRegister(file);
        ASSERT_TRUE(m_register);
        m_db = std::make_unique<MarkDatabase>(dbPath(db));
        m_marks = std::make_unique<RegisterMarks>(
            *m_db, m_db->registerFor(m_register->contentId(), QFileInfo(file).canonicalFilePath()),
            m_register->fileOrder());
    }

    RegisterMarks& marks() { return *m_marks; }
    const RecordList& fileOrder() const { return m_register->fileOrder(); }
    std::vector<std::uint32_t> markedOrdinals() { return marks().ordinals(); }
    // Every mark once, as a mark file in file order holds them.
    std::vector<Mark> allMarks() {
        std::vector<Mark> all;
        marks().forEachMark(fileOrder(), [&all](const Mark& m) {
            all.push_back(m);
            return true;
        });
        return all;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<Register> m_register;
    std::unique_ptr<MarkDatabase> m_db;
    std::unique_ptr<RegisterMarks> m_marks;
};

TEST_F(Marked, MarksFollowTheirRecordsThroughAnyOrderAndReopening) {
    ASSERT_TRUE(marks().setStatus(Lehmann, MarkStatus::ToDo).written());
    ASSERT_TRUE(marks().setStar(Pena, true).written());
    ASSERT_TRUE(marks().setNote(Zimmer, QStringLiteral("see the Zion book")).written());
    EXPECT_EQ(marks().list(fileOrder()), (std::vector<std::uint32_t>{Lehmann, Pena, Zimmer}));

    RecordList reversed(fileOrder().rbegin(), fileOrder().rend());
    EXPECT_EQ(marks().list(reversed), (std::vector<std::uint32_t>{Zimmer, Pena, Lehmann}));

    open();
    EXPECT_EQ(markedOrdinals(), (std::vector<std::uint32_t>{Lehmann, Pena, Zimmer}));
    EXPECT_EQ(marks().markOf(Pena)->star, true);
    EXPECT_EQ(marks().markOf(Zimmer)->note, QStringLiteral("see the Zion book"));
    EXPECT_EQ(marks().markOf(Jung), std::nullopt);

    // A record left out of the order (a subset) is left out of the list.
    const RecordList someRecords = {fileOrder()[Zimmer], fileOrder()[Jung]};
    EXPECT_EQ(marks().list(someRecords), (std::vector<std::uint32_t>{Zimmer}));
}

TEST_F(Marked, ClearingAndTogglingLeaveNoEmptyMarkBehind) {
    ASSERT_TRUE(marks().toggleStar(Clark).written());
    EXPECT_TRUE(marks().markOf(Clark)->star);
    ASSERT_TRUE(marks().setNote(Clark, QStringLiteral("x")).written());
    ASSERT_TRUE(marks().toggleStar(Clark).written());
    EXPECT_EQ(*marks().markOf(Clark), (Mark{RegisterMarks::keyOf(*fileOrder()[Clark]), false,
                                            MarkStatus::None, QStringLiteral("x")}));
    ASSERT_TRUE(marks().clear(Clark).written());
    EXPECT_EQ(marks().markOf(Clark), std::nullopt);
    EXPECT_EQ(marks().markCount(), 0u);
    open();
    EXPECT_EQ(marks().markCount(), 0u);
}

struct FilterCase {
    const char* name;
    MarkFilter filter;
    std::vector<std::uint32_t> ordinals;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class MarkSearch : public Marked, public testing::WithParamInterface<FilterCase> {};

TEST_P(MarkSearch, FindsByStarStatusAndNoteText) {
    ASSERT_TRUE(marks()
                    .change(Lehmann, {true, MarkStatus::ToDo, QStringLiteral("Order the CERTIFICATE"), {}})
                    .written());
    ASSERT_TRUE(
        marks()
            .change(Pena,
                    {false, MarkStatus::Confirmed, QStringLiteral("Certificate from the Peña family"), {}})
            .written());
    ASSERT_TRUE(marks().change(Zimmer, {true, MarkStatus::NotMine, {}, {}}).written());
    ASSERT_TRUE(marks().change(Jung, {true, {}, {}, {}}).written());
    EXPECT_EQ(marks().ordinals(GetParam().filter), GetParam().ordinals);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkSearch,
    testing::Values(FilterCase{"Everything", {}, {Lehmann, Jung, Pena, Zimmer}},
                    FilterCase{"Starred", {true, {}, {}}, {Lehmann, Jung, Zimmer}},
                    FilterCase{"NotStarred", {false, {}, {}}, {Pena}},
                    FilterCase{"ToDo", {{}, MarkStatus::ToDo, {}}, {Lehmann}},
                    FilterCase{"NoStatus", {{}, MarkStatus::None, {}}, {Jung}},
                    FilterCase{"NoteIgnoringCase", {{}, {}, QStringLiteral("certificate")}, {Lehmann, Pena}},
                    FilterCase{"NoteIgnoringAccents", {{}, {}, QStringLiteral("PENA")}, {Pena}},
                    FilterCase{"AllMustHold", {true, {}, QStringLiteral("certificate")}, {Lehmann}},
                    FilterCase{"NothingMatches", {{}, {}, QStringLiteral("baptism")}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Marked, RecordsSharingALineAreToldApartByNameOrSaidToShareTheirMark) {
    // 1/002/2 holds Adams and Baker: their names tell them apart.
    ASSERT_TRUE(marks().setStar(Adams, true).written());
    EXPECT_EQ(marks().markOf(Baker), std::nullopt);
    EXPECT_EQ(marks().sharingRecords(Adams), 1);
    // 1/002/3 holds Smith, Ann twice: nothing tells them apart, so they share one mark, and say so.
    EXPECT_EQ(marks().sharingRecords(SmithA), 2);
    ASSERT_TRUE(marks().setNote(SmithB, QStringLiteral("which one?")).written());
    ASSERT_TRUE(marks().markOf(SmithA));
    EXPECT_EQ(marks().markOf(SmithA), marks().markOf(SmithB));
    EXPECT_EQ(markedOrdinals(), (std::vector<std::uint32_t>{Adams, SmithA, SmithB}));
    EXPECT_EQ(allMarks().size(), 2u) << "the shared mark is written once";
}

TEST_F(Marked, AMovedRegisterKeepsItsMarks) {
    ASSERT_TRUE(marks().setStar(Pena, true).written());
    const QString moved = m_dir.filePath(QStringLiteral("elsewhere/renamed.mrv"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(moved).path()));
    ASSERT_TRUE(QFile::rename(registerPath(), moved));
    open(moved);
    EXPECT_EQ(markedOrdinals(), (std::vector<std::uint32_t>{Pena}));
}

TEST_F(Marked, ACorrectedRegisterKeepsTheMarksOfUnchangedLinesAndListsTheOthersApart) {
    for (std::uint32_t o : {Lehmann, Jung, Clark, Zimmer})
        ASSERT_TRUE(marks().setNote(o, QString::number(o)).written());
    // The corrected edition takes the old one's place: Jung's line now reads Young, and Clark moved
    // from line 3 to line 4 to make room for Olsen.
    ASSERT_TRUE(QFile::remove(registerPath()));
    ASSERT_TRUE(copyFile(CorrectedRegister, registerPath()));
    open();
    ASSERT_EQ(fileOrder().size(), 10u);
    const auto ordinalOf = [this](const char* surname) {
        for (PDeathRecord r : fileOrder())
            if (r->Surname() == surname)
                return r->Ordinal;
        return std::uint32_t(-1);
    };
    EXPECT_EQ(markedOrdinals(), (std::vector<std::uint32_t>{ordinalOf("Lehmann"), ordinalOf("Zimmer")}));
    EXPECT_EQ(marks().markOf(ordinalOf("Young")), std::nullopt) << "never attached to another name";
    EXPECT_EQ(marks().markOf(ordinalOf("Olsen")), std::nullopt) << "never attached to whoever took the line";
    EXPECT_EQ(marks().markOf(ordinalOf("Clark")), std::nullopt);
    std::vector<QString> moved;
    for (const Mark& m : marks().movedOrChanged())
        moved.push_back(m.key.book + QLatin1Char('/') + m.key.page + QLatin1Char('/') + m.key.line +
                        QLatin1Char(' ') + m.key.surname + QLatin1Char(' ') + m.note);
    EXPECT_EQ(moved,
              (std::vector<QString>{QStringLiteral("1/001/2 Jung 1"), QStringLiteral("1/001/3 Clark 2")}));
    // A moved or changed mark can still be cleared.
    ASSERT_TRUE(marks().clear(marks().movedOrChanged().front().key).written());
    EXPECT_EQ(marks().movedOrChanged().size(), 1u);

    // The old edition, opened from another place, is the same register still.
    const QString old = m_dir.filePath(QStringLiteral("old.mrv"));
    ASSERT_TRUE(copyFile(MarksRegister, old));
    open(old);
    EXPECT_EQ(markedOrdinals(), (std::vector<std::uint32_t>{Lehmann, Clark, Zimmer}));
}

TEST_F(Marked, AnotherRegisterHasNoneOfTheseMarks) {
    ASSERT_TRUE(marks().setStar(Lehmann, true).written());
    const QString other = m_dir.filePath(QStringLiteral("other.mrv"));
    ASSERT_TRUE(copyFile(QStringLiteral(TEST_DATA_DIR "/tool_records.mrv"), other));
    open(other);
    EXPECT_EQ(marks().markCount(), 0u);
}

TEST_F(Marked, ALongNoteWithControlCharactersIsKeptCleanedAndTooLongOneNotAtAll) {
    QString note;
    for (int i = 0; note.size() < 100'000; ++i)
        note += QStringLiteral("%1\x01 Peña\r\n").arg(i);
    note.truncate(100'000);
    ASSERT_TRUE(marks().setNote(Pena, note).written());
    open();
    const QString kept = marks().markOf(Pena)->note;
    EXPECT_EQ(kept, cleanNote(note));
    EXPECT_FALSE(kept.contains(QChar(1)));
    EXPECT_FALSE(kept.contains(QLatin1Char('\r')));

    const MarkWrite w = marks().setNote(Pena, QString(MaxNoteLength + 1, QLatin1Char('x')));
    EXPECT_EQ(w.outcome, MarkWrite::Outcome::Failed);
    EXPECT_EQ(said(w.error),
              QStringLiteral("The note is longer than 1,000,000 characters; it was not saved."));
    EXPECT_EQ(marks().markOf(Pena)->note, kept);
}

TEST_F(Marked, TwoViewersSeeEachOthersMarks) {
    MarkDatabase otherDb(dbPath());
    RegisterMarks other(otherDb, marks().registerId(), fileOrder());
    EXPECT_EQ(other.markCount(), 0u);
    ASSERT_TRUE(marks().setStar(Jung, true).written());
    EXPECT_EQ(other.markOf(Jung), std::nullopt) << "not before it looks";
    EXPECT_TRUE(other.refresh());
    EXPECT_FALSE(other.refresh()) << "nothing new the second time";
    ASSERT_TRUE(other.markOf(Jung));

    // The other viewer's note edit began before this one's note: it is refused and shows this one's.
    const QString seen = other.markOf(Jung)->note;
    ASSERT_TRUE(marks().setNote(Jung, QStringLiteral("mine")).written());
    const MarkWrite w = other.setNote(Jung, QStringLiteral("theirs"), seen);
    EXPECT_EQ(w.outcome, MarkWrite::Outcome::Conflict);
    EXPECT_EQ(other.markOf(Jung)->note, QStringLiteral("mine"));
    // A star toggled in the other viewer starts from what the file holds.
    ASSERT_TRUE(marks().setStar(Jung, false).written());
    ASSERT_TRUE(other.toggleStar(Jung).written());
    EXPECT_TRUE(other.markOf(Jung)->star);
}

TEST_F(Marked, AFailedWriteLeavesTheMarksAsTheFileHasThem) {
    ASSERT_TRUE(marks().setNote(Clark, QStringLiteral("kept")).written());
    m_marks.reset();
    m_db = std::make_unique<MarkDatabase>(dbPath(), testOptions(true));
    m_marks = std::make_unique<RegisterMarks>(
        *m_db, m_db->registerFor(m_register->contentId(), QFileInfo(registerPath()).canonicalFilePath()),
        fileOrder());
    // The blocker holds the write lock for as long as its transaction is open.
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("blocker"));
    raw.setDatabaseName(dbPath());
    ASSERT_TRUE(raw.open());
    QSqlQuery(raw).exec(QStringLiteral("BEGIN IMMEDIATE"));
    const MarkWrite w = marks().setNote(Clark, QStringLiteral("lost?"));
    EXPECT_EQ(w.outcome, MarkWrite::Outcome::Failed);
    EXPECT_EQ(marks().markOf(Clark)->note, QStringLiteral("kept"));
    QSqlQuery(raw).exec(QStringLiteral("ROLLBACK"));
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("blocker"));
}

TEST_F(Marked, AMarkFileCarriesTheMarksToAnotherDatabase) {
    ASSERT_TRUE(
        marks()
            .change(Lehmann, {true, MarkStatus::Confirmed, QStringLiteral("mine, \"sure\"\nline 2"), {}})
            .written());
    ASSERT_TRUE(marks().change(Pena, {false, MarkStatus::ToDo, {}, {}}).written());
    ASSERT_TRUE(marks().setStar(SmithA, true).written());
    const std::vector<Mark> sent = allMarks();
    const QString file = dbPath("shared.csv");
    ASSERT_TRUE(saveMarks(file, marks(), fileOrder(), registerPath()).ok());

    // Another researcher's database, with a mark of its own on Peña and on Zimmer.
    open({}, "theirs.sqlite");
    ASSERT_TRUE(marks().change(Pena, {{}, MarkStatus::NotMine, QStringLiteral("theirs"), {}}).written());
    ASSERT_TRUE(marks().setStar(Zimmer, true).written());
    const MarksCsvRead read = readMarksCsv(fileBytes(file));
    ASSERT_TRUE(read.ok()) << said(read.errors).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read.marks, sent);
    const MergeReport report = marks().importMarks(read.marks, MergePreference::Mine);
    ASSERT_TRUE(report.ok()) << said(report.error).toStdString();
    EXPECT_EQ(report.added, 2);
    EXPECT_EQ(report.updated, 0);
    EXPECT_EQ(report.unchanged, 1);
    ASSERT_EQ(report.conflicts.size(), 1u);
    EXPECT_EQ(report.conflicts[0].field, QStringLiteral("status"));
    EXPECT_EQ(report.conflicts[0].mine, QStringLiteral("not mine"));
    EXPECT_EQ(report.conflicts[0].theirs, QStringLiteral("to do"));
    EXPECT_TRUE(report.unmatched.empty());
    EXPECT_EQ(markedOrdinals(), (std::vector<std::uint32_t>{Lehmann, Pena, SmithA, SmithB, Zimmer}));
    EXPECT_EQ(marks().markOf(Lehmann)->note, QStringLiteral("mine, \"sure\"\nline 2"));
    EXPECT_EQ(marks().markOf(Pena)->status, MarkStatus::NotMine);

    // Preferring theirs takes the file's status; a mark that fits no record is said so, and not kept.
    std::vector<Mark> again = read.marks;
    again.push_back({{QStringLiteral("2"), QStringLiteral("099"), QStringLiteral("1"),
                      QStringLiteral("Nobody"), QStringLiteral("Known")},
                     true,
                     {},
                     {}});
    const MergeReport second = marks().importMarks(again, MergePreference::Theirs);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(marks().markOf(Pena)->status, MarkStatus::ToDo);
    ASSERT_EQ(second.unmatched.size(), 1u);
    EXPECT_EQ(second.unmatched[0].surname, QStringLiteral("Nobody"));
    EXPECT_TRUE(marks().movedOrChanged().empty());
}

TEST_F(Marked, TheRegisterIsNeverWritten) {
    const QString folder = QFileInfo(registerPath()).path();
    ASSERT_EQ(chmod(registerPath().toLocal8Bit().constData(), 0444), 0);
    const QByteArray sum = sha256Of(registerPath());
    const QDateTime modified = QFileInfo(registerPath()).lastModified();
    const QStringList listing =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    open();
    ASSERT_TRUE(marks().change(Lehmann, {true, MarkStatus::ToDo, QStringLiteral("n"), {}}).written());
    ASSERT_TRUE(marks().setStar(SmithB, true).written());
    ASSERT_TRUE(saveMarks(dbPath("out.csv"), marks(), fileOrder(), registerPath()).ok());
    // A mark file saved onto the register, by its name or through a link, is refused (also for root,
    // whom the register's mode would not stop).
    const QString symlink = dbPath("symlink.csv"), hardLink = dbPath("hardlink.csv");
    ASSERT_TRUE(QFile::link(registerPath(), symlink));
    ASSERT_EQ(link(registerPath().toLocal8Bit().constData(), hardLink.toLocal8Bit().constData()), 0);
    for (const QString& target : {registerPath(), symlink, hardLink})
        EXPECT_EQ(saveMarks(target, marks(), fileOrder(), registerPath()).status,
                  SaveResult::Status::Protected)
            << target.toStdString();
    ASSERT_TRUE(marks().clear(Lehmann).written());
    ASSERT_TRUE(importMarkFile(dbPath("out.csv"), marks(), MergePreference::Theirs).ok());
    m_marks.reset();
    m_db.reset();

    EXPECT_EQ(sha256Of(registerPath()), sum);
    EXPECT_EQ(QFileInfo(registerPath()).lastModified(), modified);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), listing);
}

// How the window will use them: the browser's register, its order, and the marks as one of its record sets.
TEST(MarksInTheBrowser, TheMarkedRecordsAreARecordSetThatFollowsEverySort) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("marks.sqlite"));
    RecordingView view;
    RegisterBrowser::Options options;
    options.fileName = MarksRegister;
    options.localeName = QStringLiteral("en_US");
    RegisterBrowser browser(view, options);
    ASSERT_TRUE(browser.FormCreate().ok());
    MarkDatabase database(db);
    RegisterMarks marks(database,
                        database.registerFor(browser.currentRegister().contentId(),
                                             QFileInfo(MarksRegister).canonicalFilePath()),
                        browser.currentRegister().fileOrder());
    for (std::uint32_t o : {Zimmer, Lehmann, Jung})
        ASSERT_TRUE(marks.setStar(o, true).written());

    const RecordSet marked = browser.recordSet(marks.ordinals());
    EXPECT_EQ(browser.positionsOf(marked), (std::vector<int>{0, 1, 8}));
    browser.sortBy(TabName); // Adams, Baker, Clark, Jung, Lehmann, Peña, Smith, Smith, Zimmer
    EXPECT_EQ(browser.positionsOf(marked), (std::vector<int>{3, 4, 8}));
    std::vector<int> listed;
    for (std::uint32_t o : marks.list(browser.records()))
        listed.push_back(browser.positionOf(o));
    EXPECT_EQ(listed, browser.positionsOf(marked));
    EXPECT_EQ(browser.positionsOf(browser.recordSet(marks.ordinals({{}, {}, QStringLiteral("nothing")}))),
              std::vector<int>());
}

} // namespace
