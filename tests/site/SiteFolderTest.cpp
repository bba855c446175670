// Where a site may be published: a new name, an empty folder or an earlier site (replaced whole); never a
// folder of other files, a file, a link or a folder that holds a register. Whatever is refused is left as it
// was, and nothing half-written is left behind.
#include "SiteFolder.h"

#include "CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the name as the bytes the file system uses, fit for the POSIX calls and streams here;
// QFile::decodeName turns it back for SiteFolder. An empty name gives the folder itself, without a
// slash at its end.
std::string path(const QTemporaryDir& dir, const std::string& name) {
    return QFile::encodeName(dir.filePath(QString::fromStdString(name))).toStdString();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read or linked at once. Binary mode keeps CR LF as given.
void write(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A file that can't be opened reads as empty text, so a missing file fails a comparison with "new"
// or "old" and needs no check of its own.
std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An earlier site, as publishing leaves one.
void earlierSite(const std::string& dir) {
    ::mkdir(dir.c_str(), 0777);
    ::mkdir((dir + "/records").c_str(), 0777);
    ::mkdir((dir + "/data").c_str(), 0777);
    ::mkdir((dir + "/data/n").c_str(), 0777);
    // The marker's name and line come from SiteFolder itself, so this imitation follows them if
    // they change.
    write(dir + "/" + SiteFolder::MarkerName, std::string(SiteFolder::MarkerLine) + "\n");
    write(dir + "/index.html", "old");
    write(dir + "/records/0001.html", "old");
    // The new site in the test below writes no such file, so its absence afterwards tells a
    // replaced site from one merely written over.
    write(dir + "/data/n/0000.js", "old");
}

// The folders beside the target that the site was written in first.
int leftovers(const QTemporaryDir& dir) {
    // The names start with a dot, which QDir leaves out on Unix unless Hidden is asked for. A
    // folder named .site.new-1 would be counted.
    return static_cast<int>(
        QDir(dir.path())
            .entryList({QStringLiteral(".*.new-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
            .size());
}

// When prepare runs, the target doesn't exist yet and the register already lies beside it; the
// second argument is their common folder, ending in a slash. The reason is looked at only when the
// case is refused.
struct TargetCase {
    const char* name;
    std::function<void(const std::string& target, const std::string& dir)> prepare;
    bool published;
    const char* reason; // a part of the message when refused
};

class PublishTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(PublishTarget, IsTakenWholeOrLeftAsItWas) {
    const TargetCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string target = path(dir, "site");
    const std::string registerPath = path(dir, "Obitra.mrv");
    write(registerPath, "1,001,1,Smith,John\r\n");
    // The slash is added here because the path of an empty name has none, and the cases append
    // names directly.
    c.prepare(target, path(dir, "") + "/");

    // Made only after the case has set up its target, so the folder object meets the finished
    // situation.
    SiteFolder folder(QFile::decodeName(target.c_str()), ProtectedFiles({registerPath}));
    // The steps run in the order publishing needs, records being made before a file goes into it.
    // The first one that fails skips the rest, and finish() is reached only if all before it
    // succeeded.
    const bool done = folder.begin() && folder.makeFolder("records") &&
                      folder.writeFile("index.html", "new") && folder.writeFile("records/0001.html", "new") &&
                      folder.finish();
    EXPECT_EQ(done, c.published) << folder.error().toStdString();
    if (c.published) {
        EXPECT_EQ(read(target + "/index.html"), "new");
        EXPECT_EQ(read(target + "/records/0001.html"), "new");
        // This tells something in the case of the earlier site, the only published one that starts
        // with this file.
        EXPECT_NE(::access((target + "/data/n/0000.js").c_str(), F_OK), 0) << "the earlier site went whole";
    } else {
        EXPECT_NE(folder.error().indexOf(QString::fromLatin1(c.reason)), -1) << folder.error().toStdString();
    }
    // Checked whether published or refused: in two cases a name in the target's place is a hard
    // link to the register, and writing through it would change these bytes.
    EXPECT_EQ(read(registerPath), "1,001,1,Smith,John\r\n");
    EXPECT_EQ(leftovers(dir), 0);
}

const std::string Untouched = "keep me";

// The link to an empty folder is refused although an empty folder itself is accepted, so the link
// is what counts and not where it leads.
INSTANTIATE_TEST_SUITE_P(
    Site, PublishTarget,
    testing::Values(TargetCase{"ANewName", [](const std::string&, const std::string&) {}, true, ""},
                    TargetCase{"AnEmptyFolder",
                               [](const std::string& t, const std::string&) { ::mkdir(t.c_str(), 0777); },
                               true, ""},
                    TargetCase{"AnEarlierSite",
                               [](const std::string& t, const std::string&) { earlierSite(t); }, true, ""},
                    TargetCase{"AFolderOfOtherFiles",
                               [](const std::string& t, const std::string&) {
                                   ::mkdir(t.c_str(), 0777);
                                   write(t + "/letter.txt", Untouched);
                               },
                               false, "holds no site"},
                    TargetCase{"AnEarlierSiteWithAFileOfItsOwner",
                               [](const std::string& t, const std::string&) {
                                   earlierSite(t);
                                   // One extra file is enough to refuse a folder that has the
                                   // marker, and the message must name it by its path inside the
                                   // site.
                                   write(t + "/records/notes.txt", Untouched);
                               },
                               false, "records/notes.txt"},
                    TargetCase{"AnEarlierSiteHoldingTheRegister",
                               [](const std::string& t, const std::string& d) {
                                   // The register takes the place of a page under a name that
                                   // sites use, so the name can't give it away. The old page is
                                   // removed first because link() fails on a name that exists.
                                   earlierSite(t);
                                   ::unlink((t + "/records/0001.html").c_str());
                                   ::link((d + "Obitra.mrv").c_str(), (t + "/records/0001.html").c_str());
                               },
                               false, "holds the register"},
                    TargetCase{"ARegister",
                               [](const std::string& t, const std::string& d) {
                                   ::link((d + "Obitra.mrv").c_str(), t.c_str());
                               },
                               false, "is not a folder"},
                    TargetCase{"ALinkToAnEmptyFolder",
                               [](const std::string& t, const std::string& d) {
                                   ::mkdir((d + "elsewhere").c_str(), 0777);
                                   ::symlink((d + "elsewhere").c_str(), t.c_str());
                               },
                               false, "symbolic link"},
                    TargetCase{"AFileInTheWay",
                               [](const std::string& t, const std::string&) { write(t, Untouched); }, false,
                               "is not a folder"}),
    caseName<TargetCase>);

// No file is protected here, so the letter alone causes the refusal, and begin() must already give
// it, before anything is written. The old page must survive along with the letter.
TEST(PublishTarget, ThatIsRefusedKeepsItsFiles) {
    QTemporaryDir dir;
    const std::string target = path(dir, "site");
    earlierSite(target);
    write(target + "/letter.txt", Untouched);
    SiteFolder folder(QFile::decodeName(target.c_str()), ProtectedFiles());
    EXPECT_FALSE(folder.begin());
    EXPECT_EQ(read(target + "/letter.txt"), Untouched);
    EXPECT_EQ(read(target + "/index.html"), "old");
}

TEST(PublishTarget, LeftUnfinishedLeavesNothing) {
    QTemporaryDir dir;
    const std::string target = path(dir, "site");
    {
        // The inner block matters: the folder object has to be destroyed before the checks below,
        // since its end without finish() is what must clear away the unfinished site.
        SiteFolder folder(QFile::decodeName(target.c_str()), ProtectedFiles());
        ASSERT_TRUE(folder.begin());
        ASSERT_TRUE(folder.writeFile("index.html", "new"));
        // A failure or a cancel ends here, before finish().
    }
    // The target never existed, so it must not appear either, not even empty.
    EXPECT_NE(::access(target.c_str(), F_OK), 0);
    EXPECT_EQ(leftovers(dir), 0);
}

} // namespace
