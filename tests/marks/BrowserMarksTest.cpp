// The marks as the window uses them: the record on view marked, the marked records listed in the
// browser's order and shown from the list, another register put in place, the marked records offered
// to export and print, and a database that cannot be written.
#include "BrowserMarks.h"
#include "MarksFixture.h"
#include "PersonFinder.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "SafeSave.h"
#include "Tabs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

// The rows of the Marks window's list, each with its mark.
std::vector<BrowserMarks::Row> rowsOf(BrowserMarks& marks) {
    const BrowserMarks::Listing listing = marks.listing();
    std::vector<BrowserMarks::Row> rows;
    for (std::size_t i = 0; i < listing.size(); ++i)
        rows.push_back(marks.rowOf(listing, i));
    return rows;
}

// The fixture register in name order: 0 Adams, 1 Baker, 2 Clark, 3 Jung, 4 Lehmann, 5 Peña, 6 and 7
// Smith Ann (one line, one mark), 8 Zimmer. In file order Lehmann, Jung, Clark, Peña, Adams, Baker,
// Smith, Smith, Zimmer.
constexpr std::uint32_t Lehmann = 0, Jung = 1, Clark = 2, Adams = 4, SmithA = 6, SmithB = 7, Zimmer = 8;
const QString MarkedRecords = QStringLiteral("Marked Records");

class WindowMarks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(copyFile(MarksRegister, registerPath()));
        ASSERT_TRUE(copyFile(QStringLiteral(TEST_DATA_DIR "/tool_records.mrv"), otherPath()));
        RegisterBrowser::Options options;
        options.fileName = registerPath();
        options.localeName = QStringLiteral("en_US");
        m_browser = std::make_unique<RegisterBrowser>(m_view, options);
        ASSERT_TRUE(m_browser->FormCreate().ok());
        m_browser->FormShow();
        m_marks = std::make_unique<BrowserMarks>(*m_browser, dbPath(), MarkedRecords);
        QObject::connect(m_marks.get(), &BrowserMarks::changed, m_marks.get(), [this] { ++m_changes; });
        QObject::connect(m_marks.get(), &BrowserMarks::markChanged, m_marks.get(),
                         [this](const MarkKey& key) {
                             ++m_changes;
                             m_changedKeys.push_back(key);
                         });
    }

    QString registerPath() const { return m_dir.filePath(QStringLiteral("Obitra.mrv")); }
    QString otherPath() const { return m_dir.filePath(QStringLiteral("other.mrv")); }
    QString dbPath() const { return m_dir.filePath(QStringLiteral("marks.sqlite")); }

    void showOrdinal(std::uint32_t ordinal) { m_browser->goToPosition(m_browser->positionOf(ordinal)); }
    void star(std::uint32_t ordinal) {
        showOrdinal(ordinal);
        ASSERT_TRUE(m_marks->toggleStarOnView().written());
    }
    std::vector<int> listedPositions() {
        std::vector<int> p;
        for (const BrowserMarks::Row& r : rowsOf(*m_marks))
            p.push_back(r.position);
        return p;
    }
    std::optional<RecordSet> offered(RecordSetSources::Use use) const {
        for (const RecordSetSources::Offer& o : m_browser->recordSetSources().offers(use))
            if (o.name == MarkedRecords)
                return o.set;
        ADD_FAILURE() << "no Marked Records offered";
        return std::nullopt;
    }

    QTemporaryDir m_dir;
    RecordingView m_view;
    std::unique_ptr<RegisterBrowser> m_browser;
    std::unique_ptr<BrowserMarks> m_marks;
    int m_changes = 0;
    std::vector<MarkKey> m_changedKeys; // of markChanged
};

TEST_F(WindowMarks, TheRecordOnViewIsMarkedAndItsMarkShownWhereverItStands) {
    EXPECT_TRUE(m_marks->problem().isEmpty()) << said(m_marks->problem()).toStdString();
    ASSERT_EQ(m_browser->curRecord()->Ordinal, Adams);
    EXPECT_EQ(m_marks->markOnView(), std::nullopt);
    ASSERT_TRUE(m_marks->toggleStarOnView().written());
    ASSERT_NE(m_marks->markOnView(), std::nullopt);
    EXPECT_TRUE(m_marks->markOnView()->star);
    EXPECT_TRUE(m_marks->setStatusOnView(MarkStatus::ToDo).written());
    EXPECT_TRUE(m_marks->setNoteOnView(QStringLiteral("order the certificate"), QString()).written());
    EXPECT_EQ(m_changes, 3);
    EXPECT_EQ(m_changedKeys, std::vector<MarkKey>(3, RegisterMarks::keyOf(*m_browser->curRecord())));

    // Another record on view has no mark; back on Adams after a re-sort, the mark is there.
    m_browser->btnNextClick();
    EXPECT_EQ(m_marks->markOnView(), std::nullopt);
    m_browser->sortBy(TabPage);
    showOrdinal(Adams);
    ASSERT_NE(m_marks->markOnView(), std::nullopt);
    EXPECT_EQ(m_marks->markOnView()->status, MarkStatus::ToDo);
    EXPECT_EQ(m_marks->markOnView()->note, QStringLiteral("order the certificate"));

    // A note changed meanwhile elsewhere is not overwritten by one edited from the old text.
    {
        RegisterBrowser::Options options;
        options.fileName = registerPath();
        options.localeName = QStringLiteral("en_US");
        RecordingView view;
        RegisterBrowser second(view, options);
        ASSERT_TRUE(second.FormCreate().ok());
        second.FormShow();
        BrowserMarks elsewhere(second, dbPath(), MarkedRecords);
        EXPECT_TRUE(elsewhere.setNoteOnView(QStringLiteral("theirs"), QStringLiteral("order the certificate"))
                        .written());
    }
    const MarkWrite late =
        m_marks->setNoteOnView(QStringLiteral("mine"), QStringLiteral("order the certificate"));
    EXPECT_EQ(late.outcome, MarkWrite::Outcome::Conflict);
    EXPECT_EQ(m_marks->markOnView()->note, QStringLiteral("theirs"));

    // Toggled twice, the star goes; with the status and note cleared there is no mark left.
    EXPECT_TRUE(m_marks->toggleStarOnView().written());
    EXPECT_TRUE(m_marks->setStatusOnView(MarkStatus::None).written());
    EXPECT_TRUE(m_marks->setNoteOnView(QString(), QStringLiteral("theirs")).written());
    EXPECT_EQ(m_marks->markOnView(), std::nullopt);
    EXPECT_TRUE(rowsOf(*m_marks).empty());
}

TEST_F(WindowMarks, TheListFollowsTheOrderAndShowsItsRecordsInTheMainWindow) {
    for (std::uint32_t o : {Zimmer, Lehmann, Jung})
        star(o);
    EXPECT_EQ(listedPositions(), (std::vector<int>{3, 4, 8})); // name order
    m_browser->sortBy(TabPage);
    EXPECT_EQ(listedPositions(), (std::vector<int>{0, 1, 8})); // file order

    // A row taken before a re-sort still shows its own record.
    const BrowserMarks::Row jung = rowsOf(*m_marks)[1];
    ASSERT_EQ(jung.ordinal, Jung);
    m_browser->sortBy(TabName);
    ASSERT_TRUE(m_marks->show(jung));
    EXPECT_EQ(m_browser->curRecord()->Ordinal, Jung);
    EXPECT_EQ(m_browser->curIndex(), 3);

    // Offered for export and print, in the order of the moment.
    for (RecordSetSources::Use use : {RecordSetSources::Export, RecordSetSources::Print}) {
        const std::optional<RecordSet> set = offered(use);
        ASSERT_TRUE(set);
        EXPECT_EQ(m_browser->positionsOf(*set), (std::vector<int>{3, 4, 8}));
    }
    // A filter picks among them.
    showOrdinal(Zimmer);
    ASSERT_TRUE(m_marks->setStatusOnView(MarkStatus::NotMine).written());
    EXPECT_EQ(m_browser->positionsOf(m_marks->markedRecords({std::nullopt, MarkStatus::NotMine, {}})),
              std::vector<int>{8});
}

// Find Person's Marks criterion: the marked records alone, or with other criteria.
TEST_F(WindowMarks, TheListingTakesEachChangeAsListingAfreshWould) {
    // Marks set and cleared on records anywhere in two orders, the two records that share one mark
    // among them; after each change the listing, brought up to date step by step as the Marks window
    // does it, is what a fresh one is.
    BrowserMarks::Listing listing = m_marks->listing();
    const auto change = [&](std::uint32_t ordinal, const std::function<MarkWrite()>& write) {
        showOrdinal(ordinal);
        ASSERT_TRUE(write().written());
        const BrowserMarks::ListingChange c = m_marks->update(listing, m_changedKeys.back());
        ASSERT_FALSE(c.remade);
        for (const BrowserMarks::ListingChange::Step& step : c.steps) {
            const auto at = listing.records.begin() + static_cast<std::ptrdiff_t>(step.row);
            if (step.kind == BrowserMarks::ListingChange::Removed)
                listing.records.erase(at);
            else if (step.kind == BrowserMarks::ListingChange::Inserted)
                listing.records.insert(at, step.ordinal);
            else
                EXPECT_EQ(*at, step.ordinal);
        }
        EXPECT_EQ(listing.records, m_marks->listing().records);
    };
    const auto star = [this] { return m_marks->toggleStarOnView(); };
    for (const std::uint32_t o : {Zimmer, Lehmann, SmithA, Adams, Jung})
        change(o, star);
    change(Lehmann, [this] { return m_marks->setStatusOnView(MarkStatus::ToDo); });
    m_browser->sortBy(TabName);
    listing = m_marks->listing();
    for (const std::uint32_t o : {SmithB, Adams, Clark, Zimmer, Lehmann, Lehmann})
        change(o, star);
    EXPECT_EQ(listing.records, (std::vector<std::uint32_t>{Clark, Jung, Lehmann}));
}

TEST_F(WindowMarks, FindKeepsOnlyTheMarkedRecordsAskedFor) {
    for (std::uint32_t o : {Zimmer, Lehmann, Jung})
        star(o);
    showOrdinal(Lehmann);
    ASSERT_TRUE(m_marks->setStatusOnView(MarkStatus::ToDo).written());
    showOrdinal(Adams);
    ASSERT_TRUE(m_marks->setStatusOnView(MarkStatus::ToDo).written());
    const auto positions = [](const PersonFinder& f) {
        std::vector<int> p;
        for (const PersonFinder::Match& m : f.matches())
            p.push_back(m.position);
        return p;
    };
    struct Case {
        const char* name;
        PersonCriteria criteria;
        MarkFilter filter;
        std::vector<int> found; // in name order
    };
    PersonCriteria surnameL;
    surnameL.surname = QStringLiteral("l");
    PersonCriteria from1900;
    from1900.fromYear = 1900;
    const Case cases[] = {
        {"every mark", {}, {}, {0, 3, 4, 8}},
        {"starred", {}, {true, std::nullopt, {}}, {3, 4, 8}},
        {"to do", {}, {std::nullopt, MarkStatus::ToDo, {}}, {0, 4}},
        {"to do, surname l", surnameL, {std::nullopt, MarkStatus::ToDo, {}}, {4}},
        {"starred, died from 1900", from1900, {true, std::nullopt, {}}, {8}},
        {"confirmed", {}, {std::nullopt, MarkStatus::Confirmed, {}}, {}},
    };
    PersonFinder finder(*m_browser);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(finder.search(c.criteria, m_marks->markedOrdinals(c.filter)), std::nullopt);
        EXPECT_EQ(positions(finder), c.found);
    }
    // Without the marks, no criterion at all is still turned down, and a bad one is with them.
    EXPECT_TRUE(finder.search({}).has_value());
    PersonCriteria emptySurname;
    emptySurname.surname = QString();
    EXPECT_TRUE(finder.search(emptySurname, m_marks->markedOrdinals({})).has_value());
}

TEST_F(WindowMarks, TheRecordExportTakesTheMarkColumnsWhenAskedAndNeverGoesOntoTheRegister) {
    star(Jung);
    ASSERT_TRUE(m_marks->setStatusOnView(MarkStatus::ToDo).written());
    ASSERT_TRUE(m_marks->setNoteOnView(QStringLiteral("two \"lines\"\nhere"), QString()).written());
    m_browser->sortBy(TabPage); // file order: Lehmann, Jung, ...
    const QString csv = m_dir.filePath(QStringLiteral("out.csv"));
    const RecordList firstTwo = m_browser->recordsOf(m_browser->recordSet({Lehmann, Jung}));
    const ProtectedFiles theRegister({registerPath().toStdString()});
    const auto save = [&](const QString& path, CsvWriter::Formulas formulas) {
        return saveFile(path, theRegister, m_marks->csvWithMarksWriter(firstTwo, formulas)).status;
    };
    ASSERT_EQ(save(csv, CsvWriter::Formulas::AsTheyAre), SaveResult::Status::Saved);
    const QByteArray bytes = fileBytes(csv);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(R"("Book","Page","Line","Surname")"));
    EXPECT_TRUE(lines[0].endsWith(R"("Notes","Star","Status","Note")"
                                  "\r"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(R"("1","001","1","Lehmann")"));
    EXPECT_TRUE(lines[1].endsWith(R"(,"","","")"
                                  "\r"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(R"("1","001","2","Jung")"));
    // The note's line break stays inside its quotes, as the export keeps a field's.
    EXPECT_TRUE(bytes.endsWith(R"(,"yes","to do","two ""lines""
here")"
                               "\r\n"));

    // A note a spreadsheet would run is protected as the record's fields are, when the user asks.
    ASSERT_TRUE(
        m_marks->setNoteOnView(QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("two \"lines\"\nhere"))
            .written());
    ASSERT_EQ(save(csv, CsvWriter::Formulas::Protected), SaveResult::Status::Saved);
    EXPECT_TRUE(fileBytes(csv).endsWith(R"csv(,"yes","to do","'=HYPERLINK(""x"")")csv"
                                        "\r\n"));
    ASSERT_EQ(save(csv, CsvWriter::Formulas::AsTheyAre), SaveResult::Status::Saved);
    EXPECT_TRUE(fileBytes(csv).endsWith(R"csv(,"yes","to do","=HYPERLINK(""x"")")csv"
                                        "\r\n"));

    const QByteArray sum = sha256Of(registerPath());
    EXPECT_EQ(save(registerPath(), CsvWriter::Formulas::AsTheyAre), SaveResult::Status::Protected);
    EXPECT_EQ(sha256Of(registerPath()), sum);
}

TEST_F(WindowMarks, AnotherRegisterBringsItsOwnMarksAndTheFirstItsBack) {
    star(Zimmer);
    const int before = m_changes;
    ASSERT_TRUE(m_browser->openRegister(otherPath().toStdString(), QStringLiteral("other.mrv")).ok());
    EXPECT_EQ(m_changes, before + 1);
    EXPECT_TRUE(rowsOf(*m_marks).empty());
    EXPECT_EQ(m_marks->markOnView(), std::nullopt);
    EXPECT_FALSE(offered(RecordSetSources::Export).has_value());
    ASSERT_TRUE(m_marks->toggleStarOnView().written());
    EXPECT_EQ(rowsOf(*m_marks).size(), 1u);

    ASSERT_TRUE(m_browser->openRegister(registerPath().toStdString(), QStringLiteral("Obitra.mrv")).ok());
    EXPECT_EQ(listedPositions(), std::vector<int>{8});
}

TEST_F(WindowMarks, ADatabaseThatCannotBeWrittenIsReadAndSaysSoAndTheRegisterIsLeftAlone) {
    star(Zimmer);
    const QByteArray registerSum = sha256Of(registerPath());
    m_marks.reset();
    ASSERT_TRUE(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder open to others, so the user the check runs as (as root: nobody) reaches the files.
    ASSERT_EQ(chmod(m_dir.path().toLocal8Bit().constData(), 0755), 0);
    const QByteArray dbSum = sha256Of(dbPath());
    const std::string seen = observeAsOrdinaryUser([this] {
        BrowserMarks marks(*m_browser, dbPath(), MarkedRecords);
        std::string s = marks.available() ? "available" : "unavailable";
        s += marks.writable() ? " writable" : " read-only";
        s += marks.problem().isEmpty() ? " silent" : " says why";
        s += " " + std::to_string(rowsOf(marks).size());
        const MarkWrite w = marks.toggleStarOnView();
        s += w.written() ? " written" : (w.error.isEmpty() ? " refused silently" : " refused with a message");
        return s;
    });
    chmod(m_dir.path().toLocal8Bit().constData(), 0700);
    EXPECT_EQ(seen, "available read-only says why 1 refused with a message");
    EXPECT_EQ(sha256Of(dbPath()), dbSum);
    EXPECT_EQ(sha256Of(registerPath()), registerSum);

    // Not a database at all: no marks, a message, and the file as it was.
    const QString junk = m_dir.filePath(QStringLiteral("junk.sqlite"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    BrowserMarks broken(*m_browser, junk, MarkedRecords);
    EXPECT_FALSE(broken.available());
    EXPECT_FALSE(broken.problem().isEmpty());
    EXPECT_TRUE(rowsOf(broken).empty());
    const MarkWrite w = broken.toggleStarOnView();
    EXPECT_FALSE(w.written());
    EXPECT_EQ(w.error, broken.problem());
    EXPECT_EQ(fileBytes(junk), QByteArray(4096, 'x'));
}

TEST_F(WindowMarks, AreFiledUnderTheRegisterAsItWasReadNotAsItsFileIsNow) {
    // The marks are first used (in a database that knows no register yet) after another program
    // rewrote the file on view.
    const QString db = m_dir.filePath(QStringLiteral("first-use.sqlite"));
    m_marks.reset();
    ASSERT_TRUE(copyFile(otherPath(), registerPath()));
    m_marks = std::make_unique<BrowserMarks>(*m_browser, db, MarkedRecords);
    star(Zimmer);

    // A copy of the register as it was read holds the mark, on the same record.
    const QString copy = m_dir.filePath(QStringLiteral("copy.mrv"));
    ASSERT_TRUE(copyFile(MarksRegister, copy));
    RecordingView view;
    RegisterBrowser::Options options;
    options.fileName = copy;
    options.localeName = QStringLiteral("en_US");
    RegisterBrowser browser(view, options);
    ASSERT_TRUE(browser.FormCreate().ok());
    BrowserMarks marks(browser, db, MarkedRecords);
    const std::vector<BrowserMarks::Row> rows = rowsOf(marks);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ordinal, Zimmer);
    EXPECT_TRUE(rows[0].mark.star);
}

} // namespace
