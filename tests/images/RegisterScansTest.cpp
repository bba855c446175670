// Where a register's scans are found, over real folders: the default folders beside the register, a
// folder chosen for it, the naming pattern guessed or typed, a file per book with a page offset; and
// the settings kept by the register's identity in their own file, read with care.
#include "RegisterScans.h"
#include "ImageSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

// Declared outside the unnamed namespace so that GoogleTest's lookup, which goes by the argument's
// type, reaches it and failures show the text of a QString.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty folder of its own,
// which QTemporaryDir removes at the end.
class Scans : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // An empty file (the scans' contents do not matter here), its folders made.
    void touch(const QString& relative) {
        // QFile creates a missing file but not the folders above it, so these are made first.
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // No test creates this file: only its path is needed to work out the default folders beside
    // it.
    std::string registerPath() const { return path(QStringLiteral("Obitra.mrv")).toStdString(); }
    // The file found for a page, inside the folder in use; "none" when there is none.
    static QString found(RegisterScans& scans, int book, int page) {
        const std::optional<PageSource> s = scans.find(book, page);
        if (!s)
            return QStringLiteral("none");
        // Relative to the folder in use, so that expectations do not depend on the temporary
        // folder's name.
        QString name = QDir(scans.folder()).relativeFilePath(s->file);
        // A negative index stands for an image that is a page by itself; from 0 up it is the page
        // inside a file that holds a whole book.
        if (s->index >= 0)
            name += QStringLiteral("#%1").arg(s->index);
        return name;
    }

    QTemporaryDir m_dir;
};

TEST_F(Scans, AreLookedForBesideTheRegisterImagesBeforeScans) {
    {
        RegisterScans none(registerPath(), {});
        // With neither default folder there, the first choice is still named, so folder() has a
        // path to give even when folderExists() is false.
        EXPECT_EQ(none.folder(), path(QStringLiteral("images")));
        EXPECT_FALSE(none.folderExists());
        EXPECT_FALSE(none.pattern());
        EXPECT_EQ(found(none, 1, 1), QStringLiteral("none"));
    }
    touch(QStringLiteral("scans/1-001.png"));
    RegisterScans onlyScans(registerPath(), {});
    EXPECT_EQ(onlyScans.folder(), path(QStringLiteral("scans")));
    EXPECT_EQ(found(onlyScans, 1, 1), QStringLiteral("1-001.png"));
    touch(QStringLiteral("images/book1_page001.jpg"));
    // Built anew after the second folder appears, so the choice between the two is made with both
    // present.
    RegisterScans both(registerPath(), {});
    EXPECT_EQ(both.folder(), path(QStringLiteral("images")));
    EXPECT_EQ(found(both, 1, 1), QStringLiteral("book1_page001.jpg"));
}

TEST_F(Scans, FollowTheGuessedPatternDownTwoLevelsOfFolders) {
    // The text file and the cover do not disturb the guess, and P012.TIF tests a suffix in the
    // other case.
    for (const char* f :
         {"images/B1/P001.tif", "images/B1/P002.tif", "images/B1/P012.TIF", "images/B2/P001.tif",
          "images/B2/deeper/still/P003.tif", "images/notes.txt", "images/cover.jpg"})
        touch(QString::fromLatin1(f));
    RegisterScans scans(registerPath(), {});
    ASSERT_TRUE(scans.pattern());
    EXPECT_EQ(scans.pattern()->text(), QStringLiteral("B{book}/P{page:3}.tif"));
    EXPECT_TRUE(scans.patternGuessed());
    EXPECT_EQ(found(scans, 1, 2), QStringLiteral("B1/P002.tif"));
    // The name comes back as it is on disk, with its own case, not as the pattern would spell it.
    EXPECT_EQ(found(scans, 1, 12), QStringLiteral("B1/P012.TIF"));
    EXPECT_EQ(found(scans, 2, 1), QStringLiteral("B2/P001.tif"));
    EXPECT_EQ(found(scans, 2, 3), QStringLiteral("none")); // three levels down
    EXPECT_EQ(found(scans, 3, 1), QStringLiteral("none"));
}

TEST_F(Scans, TakeTheFolderAndPatternSetForTheRegister) {
    touch(QStringLiteral("images/book1_page001.jpg"));
    touch(QStringLiteral("elsewhere/Register 1/page 7 (book 1).png"));
    RegisterImageSettings settings;
    settings.folder = path(QStringLiteral("elsewhere"));
    // Outside the braces the text is literal, digits and parentheses included: the "1" in "(book
    // 1)" stays 1 whatever book is asked for.
    settings.pattern = QStringLiteral("Register {book}/page {page} (book 1).png");
    RegisterScans scans(registerPath(), settings);
    EXPECT_EQ(scans.folder(), path(QStringLiteral("elsewhere")));
    EXPECT_FALSE(scans.patternGuessed());
    EXPECT_EQ(found(scans, 1, 7), QStringLiteral("Register 1/page 7 (book 1).png"));
    // Once a folder is set, the default one is not searched as a fallback, although it holds this
    // very page.
    EXPECT_EQ(found(scans, 1, 1), QStringLiteral("none"));
    // Back to the default folder and the guess.
    scans.setSettings({});
    // Empty settings replace both the folder and the pattern, and the default folder's files are
    // found without a call to reread().
    EXPECT_EQ(found(scans, 1, 1), QStringLiteral("book1_page001.jpg"));
}

TEST_F(Scans, OfAFileABookArePagesOfItFromItsOffset) {
    touch(QStringLiteral("images/book1.pdf"));
    touch(QStringLiteral("images/book2.pdf"));
    RegisterImageSettings settings;
    // The index is page - 1 + offset, counted from 0: page 1 of book 2 gives 1 - 1 + 2 = 2. Book 1
    // has no entry and so an offset of 0, which puts page 12 at 11.
    settings.books[2].pageOffset = 2; // a cover and a title page before page 1
    RegisterScans scans(registerPath(), settings);
    ASSERT_TRUE(scans.pattern());
    EXPECT_TRUE(scans.pattern()->perBook());
    EXPECT_EQ(found(scans, 1, 1), QStringLiteral("book1.pdf#0"));
    // The PDF is an empty file here, so the index is plain arithmetic; find() does not check that
    // the file has that many pages.
    EXPECT_EQ(found(scans, 1, 12), QStringLiteral("book1.pdf#11"));
    EXPECT_EQ(found(scans, 2, 1), QStringLiteral("book2.pdf#2"));
    // Page 3 now gives 3 - 1 - 2 = 0, the first page of the file. Page 2 would give -1, which must
    // come back as no scan, since a negative index would read as a single image.
    settings.books[2].pageOffset = -2; // the file begins with page 3
    scans.setSettings(settings);
    EXPECT_EQ(found(scans, 2, 3), QStringLiteral("book2.pdf#0"));
    EXPECT_EQ(found(scans, 2, 2), QStringLiteral("none"));
}

TEST_F(Scans, AddedWhileTheViewerRunsAreFoundOnceTheFolderIsReadAgain) {
    touch(QStringLiteral("images/book1_page001.png"));
    RegisterScans scans(registerPath(), {});
    EXPECT_EQ(found(scans, 1, 2), QStringLiteral("none"));
    touch(QStringLiteral("images/book1_page002.png"));
    // The miss above comes first on purpose: the hit below shows that reread() leaves no earlier
    // answer in force.
    scans.reread();
    EXPECT_EQ(found(scans, 1, 2), QStringLiteral("book1_page002.png"));
}

// ---- the settings ------------------------------------------------------------------------------

constexpr const char* Id1 = "xxh3-128:0123456789abcdef0123456789abcdef";
// Without the prefix that Id1 carries: the store accepts both forms as an identity.
constexpr const char* Id2 = "fedcba9876543210fedcba9876543210";

// Sets a value of every kind the store keeps. The folder has a space and characters outside ASCII
// to test the file's encoding, and 0.125 and 0.875 are exact in binary.
RegisterImageSettings someSettings() {
    RegisterImageSettings s;
    s.folder = QStringLiteral("/scans/Tolvane \xc3\xa9t\xc3\xa9");
    s.pattern = QStringLiteral("B{book}/P{page:3}.tif");
    s.books[1].guides = Guides{0.125, 0.875};
    s.books[2].pageOffset = 3;
    return s;
}

TEST_F(Scans, SettingsAreKeptByTheRegistersIdentityFromOneRunToTheNext) {
    // The config folder does not exist yet, so saving has to make it.
    const QString file = path(QStringLiteral("config/page-images.conf"));
    {
        ImageSettingsStore store(file);
        EXPECT_TRUE(store.save(QString::fromLatin1(Id1), someSettings()));
        RegisterImageSettings other;
        other.books[1].guides = Guides{0.2, 0.8};
        EXPECT_TRUE(store.save(QString::fromLatin1(Id2), other));
    }
    // The store that wrote is gone by now, so what this one returns can only come from the file.
    const ImageSettingsStore again(file);
    EXPECT_EQ(again.load(QString::fromLatin1(Id1)), someSettings());
    EXPECT_EQ(again.load(QString::fromLatin1(Id2)).guidesOf(1), (Guides{0.2, 0.8}));
    // A book without an entry has the default guides, and an identity the file does not know has
    // default settings throughout.
    EXPECT_EQ(again.load(QString::fromLatin1(Id2)).guidesOf(2), Guides{});
    EXPECT_EQ(again.load(QStringLiteral("00")), RegisterImageSettings{});
}

TEST_F(Scans, SettingsWrittenByHandAreHeldToWhatTheyCanBe) {
    const QString file = path(QStringLiteral("page-images.conf"));
    {
        // QSettings writes its changes out at the latest when it is destroyed, so this block has
        // to end before the store reads the file.
        QSettings s(file, QSettings::IniFormat);
        s.beginGroup(QString::fromLatin1(Id1));
        // A folder must be an absolute path and a pattern must stay inside the folder. Neither
        // value here does, so both load as if never set.
        s.setValue(QStringLiteral("folder"), QStringLiteral("relative/folder"));
        s.setValue(QStringLiteral("pattern"), QStringLiteral("../{book}/{page}.png"));
        s.setValue(QStringLiteral("book1/top"), 0.9);
        s.setValue(QStringLiteral("book1/bottom"), 0.1); // the wrong way round: put in order
        // Text that is no number spoils the pair: book 2 gets no guides, although its bottom alone
        // would be valid.
        s.setValue(QStringLiteral("book2/top"), QStringLiteral("high"));
        s.setValue(QStringLiteral("book2/bottom"), 0.5);
        // An offset out of range is dropped, not cut down to the nearest limit, and a group whose
        // name has no book number is passed over.
        s.setValue(QStringLiteral("book3/pageOffset"), 999999999);
        s.setValue(QStringLiteral("bookx/pageOffset"), 4);
        s.endGroup();
        s.beginGroup(QStringLiteral("not an/identity"));
        s.setValue(QStringLiteral("folder"), QStringLiteral("/x"));
    }
    const ImageSettingsStore store(file);
    RegisterImageSettings expected;
    expected.books[1].guides = Guides{0.1, 0.9};
    EXPECT_EQ(store.load(QString::fromLatin1(Id1)), expected);
    // The group exists in the file with an absolute folder, but its name has not the form of an
    // identity, so nothing is loaded from it.
    EXPECT_EQ(store.load(QStringLiteral("not an/identity")), RegisterImageSettings{});
}

TEST_F(Scans, ASettingsFileTooLargeOrNoFileIsNotReadAndOnlyAFileIsWritten) {
    // Too large: not read; the next change starts a fresh file.
    const QString large = path(QStringLiteral("large.conf"));
    {
        QSettings s(large, QSettings::IniFormat);
        s.beginGroup(QString::fromLatin1(Id1));
        s.setValue(QStringLiteral("pattern"), QStringLiteral("{book}-{page}.png"));
        // This one value already has as many characters as the limit has bytes, so with the keys
        // around it the file is certain to exceed it.
        s.setValue(QStringLiteral("padding"),
                   QString(int(ImageSettingsStore::MaxFileBytes), QLatin1Char('x')));
    }
    ImageSettingsStore store(large);
    EXPECT_EQ(store.load(QString::fromLatin1(Id1)), RegisterImageSettings{});
    EXPECT_TRUE(store.save(QString::fromLatin1(Id2), someSettings()));
    // The small size proves that the old content was not carried over into the new file.
    EXPECT_LT(QFileInfo(large).size(), 4096);
    EXPECT_EQ(store.load(QString::fromLatin1(Id2)), someSettings());

    // A FIFO (or a link to one) is neither read nor written: the settings last for the run.
    const QString fifo = path(QStringLiteral("fifo.conf"));
    // Opening a FIFO normally blocks until the other end is opened too, so a store that tried it
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = path(QStringLiteral("link.conf"));
    ASSERT_TRUE(QFile::link(fifo, link));
    // The link is tried as well because the check has to look at what the path leads to, not at
    // the link itself.
    for (const QString& f : {fifo, link}) {
        ImageSettingsStore odd(f);
        // A false result means only that nothing reached the disk: the same store still returns
        // the settings, while a new one on the same path knows nothing of them.
        EXPECT_FALSE(odd.save(QString::fromLatin1(Id1), someSettings()));
        EXPECT_EQ(odd.load(QString::fromLatin1(Id1)), someSettings());
        EXPECT_EQ(ImageSettingsStore(f).load(QString::fromLatin1(Id1)), RegisterImageSettings{});
    }
    // Without a file, and for a register that cannot be named, too.
    ImageSettingsStore none{QString()};
    EXPECT_FALSE(none.save(QString::fromLatin1(Id1), someSettings()));
    EXPECT_EQ(none.load(QString::fromLatin1(Id1)), someSettings());
    ImageSettingsStore unnamed(path(QStringLiteral("unnamed.conf")));
    // The path could be written, but without an identity there is no group to write to, so the
    // settings stay in memory and no file is created.
    EXPECT_FALSE(unnamed.save(QString(), someSettings()));
    EXPECT_EQ(unnamed.load(QString()), someSettings());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("unnamed.conf"))));
}

} // namespace
