// The Page Image window's logic without a window: the record on view followed through steps, re-sorts
// and another register, its page's scan and the band of its line, the pages made ready next, and the
// user's settings kept for the register by its content.
#include "PageImageFollower.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "Tabs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The fixture register in file order: 0 Lehmann, 1 Jung, 2 Clark (book 1, page 001, lines 1-3), 3 Adams,
// 4 Baker (page 002, lines 1-2), 5 Zimmer, 6 Foster, 7 Morris, 8 Daly (book 2, page 001, lines 1-4),
// 9 Quinn (book 2, page "12a").
constexpr std::uint32_t Lehmann = 0, Clark = 2, Adams = 3, Baker = 4, Zimmer = 5, Daly = 8, Quinn = 9;

class RecordingDisplay : public PageImageDisplay {
public:
    void showPage(const PageOnView& page) override { shown.push_back(page); }
    void prepare(const std::vector<PageSource>& sources) override { prepared = sources; }

    std::vector<PageOnView> shown;
    std::vector<PageSource> prepared;
};

class Follower : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/images_register.mrv"), registerPath()));
        for (const char* f :
             {"images/book1_page001.png", "images/book1_page002.png", "images/book2_page001.png"})
            touch(QString::fromLatin1(f));
        m_browser = startBrowser(registerPath());
        m_follower = std::make_unique<PageImageFollower>(*m_browser, m_display, m_store);
    }

    std::unique_ptr<RegisterBrowser> startBrowser(const QString& path) {
        RegisterBrowser::Options options;
        options.fileName = path;
        options.localeName = QStringLiteral("en_US");
        auto browser = std::make_unique<RegisterBrowser>(m_view, options);
        EXPECT_TRUE(browser->FormCreate().ok());
        browser->FormShow();
        return browser;
    }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    QString registerPath() const { return path(QStringLiteral("Obitra.mrv")); }
    void touch(const QString& relative) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void show(std::uint32_t ordinal) { m_browser->goToPosition(m_browser->positionOf(ordinal)); }
    const PageOnView& last() const { return m_display.shown.back(); }
    static QString fileOf(const std::optional<PageSource>& s) {
        return s ? QFileInfo(s->file).fileName() : QStringLiteral("none");
    }
    QStringList prepared() const {
        QStringList names;
        for (const PageSource& s : m_display.prepared)
            names << QFileInfo(s.file).fileName();
        return names;
    }

    QTemporaryDir m_dir;
    RecordingView m_view;
    RecordingDisplay m_display;
    ImageSettingsStore m_store{m_dir.filePath(QStringLiteral("page-images.conf"))};
    std::unique_ptr<RegisterBrowser> m_browser;
    std::unique_ptr<PageImageFollower> m_follower;
};

TEST_F(Follower, ShowsThePageAndLineOfTheRecordOnViewWhileTheWindowIsOpen) {
    show(Clark);
    EXPECT_TRUE(m_display.shown.empty()) << "a closed window follows nothing";
    m_follower->setActive(true);
    ASSERT_EQ(m_display.shown.size(), 1u);
    const PageOnView& clark = last();
    EXPECT_EQ(clark.book, QStringLiteral("1"));
    EXPECT_EQ(clark.page, QStringLiteral("001"));
    EXPECT_EQ(clark.line, QStringLiteral("3"));
    EXPECT_EQ(clark.place, (PagePlace{1, 1, 3}));
    EXPECT_EQ(clark.lines, 3);
    EXPECT_EQ(clark.band, bandOf(3, 3, Guides{}));
    EXPECT_EQ(fileOf(clark.source), QStringLiteral("book1_page001.png"));
    EXPECT_EQ(clark.folder, path(QStringLiteral("images")));
    EXPECT_TRUE(clark.folderExists);
    EXPECT_EQ(clark.pattern, QStringLiteral("book{book}_page{page:3}.png"));
    EXPECT_TRUE(clark.patternGuessed);

    // A step shows the next record; a page with four lines gives each line a quarter.
    show(Daly);
    EXPECT_EQ(last().lines, 4);
    EXPECT_EQ(last().band, bandOf(4, 4, Guides{}));
    EXPECT_EQ(fileOf(last().source), QStringLiteral("book2_page001.png"));

    // A page that is no number has no scan and no band; the window says so.
    show(Quinn);
    EXPECT_EQ(last().page, QStringLiteral("12a"));
    EXPECT_FALSE(last().place);
    EXPECT_FALSE(last().source);
    EXPECT_FALSE(last().band);

    const std::size_t before = m_display.shown.size();
    m_follower->setActive(false);
    show(Lehmann);
    EXPECT_EQ(m_display.shown.size(), before);
    // Opened again, it shows what is on view now.
    m_follower->setActive(true);
    EXPECT_EQ(last().place, (PagePlace{1, 1, 1}));
}

TEST_F(Follower, MakesTheNeighboursInTheCurrentOrderReadyAndFollowsAReSort) {
    m_follower->setActive(true);
    // Name order: Adams, Baker, Clark, Daly, Foster, Jung, Lehmann, Morris, Quinn, Zimmer. Clark's
    // neighbours are Daly (book 2) and Baker (page 002), and the book's next page is Baker's too.
    show(Clark);
    EXPECT_EQ(prepared(), (QStringList{"book2_page001.png", "book1_page002.png"}));
    // Adams' next record is on the same page: only the next page is made ready.
    show(Adams);
    EXPECT_EQ(fileOf(last().source), QStringLiteral("book1_page002.png"));
    EXPECT_EQ(prepared(), QStringList{});

    // By book and page the record stays on view and its neighbours are others.
    m_view.setActiveTab(TabPage);
    m_browser->PageControl1Change();
    show(Baker);
    EXPECT_EQ(fileOf(last().source), QStringLiteral("book1_page002.png"));
    // Book/page order: ... Clark, Adams, Baker, Zimmer ...; the page after 002 has no scan.
    EXPECT_EQ(prepared(), (QStringList{"book2_page001.png"}));
}

TEST_F(Follower, KeepsTheGuidesOfEachBookForTheRegisterWhereverItIsCopied) {
    m_follower->setActive(true);
    show(Zimmer);
    m_follower->setGuides(Guides{0.25, 0.75});
    EXPECT_EQ(last().guides, (Guides{0.25, 0.75}));
    EXPECT_EQ(last().band, bandOf(1, 4, Guides{0.25, 0.75}));
    // Only book 2's.
    show(Lehmann);
    EXPECT_EQ(last().guides, Guides{});
    show(Daly);
    EXPECT_EQ(last().guides, (Guides{0.25, 0.75}));

    // The same register copied elsewhere, opened in the same viewer: the same guides; its scans are
    // those beside it (none).
    const QString copy = path(QStringLiteral("copy/Moved.mrv"));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    ASSERT_TRUE(QFile::copy(registerPath(), copy));
    ASSERT_TRUE(m_browser->openRegister(copy.toStdString(), copy).ok());
    show(Daly);
    EXPECT_EQ(last().guides, (Guides{0.25, 0.75}));
    EXPECT_EQ(last().folder, path(QStringLiteral("copy/images")));
    EXPECT_FALSE(last().folderExists);
    EXPECT_FALSE(last().source);

    // And in a later run, from the settings file.
    m_follower.reset();
    ImageSettingsStore later(m_store.file());
    PageImageFollower again(*m_browser, m_display, later);
    again.setActive(true);
    EXPECT_EQ(last().guides, (Guides{0.25, 0.75}));

    // Another register has guides of its own.
    const QString other = path(QStringLiteral("other.mrv"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/tool_records.mrv"), other));
    ASSERT_TRUE(m_browser->openRegister(other.toStdString(), other).ok());
    EXPECT_EQ(last().guides, Guides{});
}

TEST_F(Follower, TakesTheFolderThePatternAndTheOffsetTheUserSets) {
    m_follower->setActive(true);
    touch(QStringLiteral("mine/Book 2/1.jpg"));
    touch(QStringLiteral("pdfs/volume2.pdf"));
    show(Zimmer);
    m_follower->setFolder(path(QStringLiteral("mine")));
    EXPECT_EQ(last().pattern, QStringLiteral("Book {book}/{page}.jpg"));
    EXPECT_EQ(fileOf(last().source), QStringLiteral("1.jpg"));

    NamingPattern::Problem problem = NamingPattern::Problem::None;
    EXPECT_FALSE(m_follower->setPattern(QStringLiteral("{book}/{book}.jpg"), &problem));
    EXPECT_EQ(problem, NamingPattern::Problem::Repeated);
    EXPECT_EQ(last().pattern, QStringLiteral("Book {book}/{page}.jpg"));

    m_follower->setFolder(path(QStringLiteral("pdfs")));
    EXPECT_TRUE(m_follower->setPattern(QStringLiteral("volume{book}.pdf")));
    EXPECT_FALSE(last().patternGuessed);
    EXPECT_TRUE(last().perBook);
    EXPECT_EQ(last().source, (PageSource{path(QStringLiteral("pdfs/volume2.pdf")), 0}));
    m_follower->setPageOffset(1);
    EXPECT_EQ(last().pageOffset, 1);
    show(Daly);
    EXPECT_EQ(last().source, (PageSource{path(QStringLiteral("pdfs/volume2.pdf")), 1}));

    // Back to the defaults: the folder beside the register and the guessed pattern.
    m_follower->setFolder(QString());
    m_follower->setPattern(QString());
    EXPECT_EQ(fileOf(last().source), QStringLiteral("book2_page001.png"));
    EXPECT_EQ(ImageSettingsStore(m_store.file()).load(m_browser->currentRegister().contentId()),
              m_follower->settings());
}

} // namespace
