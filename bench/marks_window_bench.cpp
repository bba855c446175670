// Research marks in the real main window on a large register with every record marked: the first
// Ctrl+D (the marks database opened and its marks read), Ctrl+D again without and with the Marks window
// open (the star written, the window's list brought up to date and painted), the Marks window opened,
// another program's change taken in, a record with a note of a million characters shown there, and the
// peak resident memory.
//
//   marks-window-bench --register PATH --data DIR --prepare
//   marks-window-bench --register PATH --data DIR [--runs N]     (under QT_QPA_PLATFORM=offscreen)
//   marks-window-bench --register PATH --write-mark-file FILE
//
// The first makes the viewer's marks database in the data folder DIR (every record of the register
// marked, brought in as a mark file), the second measures the window over it (in a process of its own,
// so that its peak memory is the window's), the third only writes that mark file, for bench/marks.sh to
// time mrv-tool on. Output: one "name<TAB>value" line per measure; times in milliseconds.
#include "Collation.h"
#include "DialogSeam.h"
#include "FontSetup.h"
#include "MarkCommands.h"
#include "MarkDatabase.h"
#include "MarksCsv.h"
#include "MarksCsvFile.h"
#include "MarksWindow.h"
#include "Messages.h"
#include "Register.h"
#include "RegisterMarks.h"
#include "TForm1.h"
#include "WindowBench.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

using windowbench::peakRssMb;
using windowbench::report;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class BenchSeam : public DialogSeam {
public:
    void showMessage(QWidget*, RegisterView::MessageKind, const QString& title,
                     const QString& text) override {
        std::fprintf(stderr, "marks-window-bench: the window showed a message: %s: %s\n", qPrintable(title),
                     qPrintable(text));
    }
    bool execPrintDialog(QWidget*, QPrinter&) override { return false; }
    void execModal(QDialog&) override {}
    void setClipboardText(const QString&) override {}
};

// The note of a million characters, on the record the window shows second in name order.
const QString LongNote = QString(MaxNoteLength, QLatin1Char('x'));

// Every record of the register marked: a star on every third, a status, a note on every other.
bool writeMarkFile(const Register& reg, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string header = marksCsvHeader();
    file.write(header.data(), static_cast<qint64>(header.size()));
    // Records entered twice (the same book, page, line and names) share one mark: written once.
    std::unordered_set<MarkKey, MarkKeyHash> written;
    for (std::size_t i = 0; i < reg.fileOrder().size(); ++i) {
        if (!written.insert(RegisterMarks::keyOf(*reg.fileOrder()[i])).second)
            continue;
        const Mark m{RegisterMarks::keyOf(*reg.fileOrder()[i]), i % 3 == 0,
                     static_cast<MarkStatus>(1 + i % (MarkStatusCount - 1)),
                     i % 2 ? QStringLiteral("ordered the certificate %1 from the county clerk").arg(i)
                           : QString()};
        const std::string line = marksCsvLine(m);
        file.write(line.data(), static_cast<qint64>(line.size()));
    }
    return file.error() == QFileDevice::NoError;
}

bool waitForText(const QLabel* label, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (label->text().isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// One press of Ctrl+D as the menu's action takes it, and the window painted after it.
double pressMark(QAction& mark) {
    const Clock::time_point t = Clock::now();
    mark.trigger();
    QCoreApplication::processEvents();
    return msSince(t);
}

int usage() {
    std::fputs("usage: marks-window-bench --register PATH [--runs N] [--write-mark-file FILE]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QString registerPath, markFile, dataFolder;
    bool prepare = false;
    int runs = 21;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--register") == 0 && i + 1 < argc)
            registerPath = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--write-mark-file") == 0 && i + 1 < argc)
            markFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            dataFolder = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--prepare") == 0)
            prepare = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strncmp(argv[i], "-platform", 9) != 0)
            return usage();
    }
    if (registerPath.isEmpty() || !QFileInfo(registerPath).isFile() ||
        (markFile.isEmpty() && dataFolder.isEmpty()))
        return usage();
    qputenv("XDG_DATA_HOME", QFile::encodeName(QFileInfo(dataFolder).absoluteFilePath()));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
    QCoreApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    const QString canonical = QFileInfo(registerPath).canonicalFilePath();

    // The marks, brought in as a mark file would bring them.
    if (prepare || !markFile.isEmpty()) {
        const Collation collation(QStringLiteral("en_US"));
        const std::shared_ptr<Register> reg =
            Register::open(QFile::encodeName(canonical).toStdString(), collation).reg;
        if (!reg) {
            std::fputs("marks-window-bench: cannot read the register\n", stderr);
            return 1;
        }
        const QString file =
            markFile.isEmpty() ? QDir(dataFolder).filePath(QStringLiteral("all.csv")) : markFile;
        if (!writeMarkFile(*reg, file)) {
            std::fputs("marks-window-bench: cannot write the mark file\n", stderr);
            return 1;
        }
        if (!markFile.isEmpty())
            return 0;
        MarkDatabase db(MarkDatabase::defaultPath());
        RegisterMarks marks(db, db.registerFor(reg->contentId(), canonical), reg->fileOrder());
        const Clock::time_point t = Clock::now();
        const MergeReport imported = importMarkFile(file, marks, MergePreference::Mine);
        if (!imported.ok()) {
            QString why = messages::markProblem(imported.error).plain();
            for (const MarkFileProblem& p : imported.lineErrors)
                why += QLatin1Char(' ') + messages::markFileProblem(p).plain();
            std::fprintf(stderr, "marks-window-bench: the marks could not be brought in: %s\n",
                         qPrintable(why));
            return 1;
        }
        report("import_ms", msSince(t));
        std::printf("marks\t%d\n", imported.added);
        QFile::remove(file);
        return 0;
    }

    setUpFonts();
    RegisterBrowser::Options options;
    options.fileName = canonical;
    options.localeName = QStringLiteral("en_US");
    TForm1 form(options, std::make_unique<BenchSeam>());
    form.show();
    if (!waitForText(form.findChild<QLabel*>(QStringLiteral("lblName")), 120000)) {
        std::fputs("marks-window-bench: no record was shown\n", stderr);
        return 1;
    }
    QCoreApplication::processEvents();
    std::printf("records\t%zu\n", form.browser().records().size());
    auto* mark = form.findChild<QAction*>(QStringLiteral("mnuMark"));
    report("first_mark_ms", pressMark(*mark));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(pressMark(*mark));
    report("mark_ms", median(times));

    Clock::time_point t = Clock::now();
    form.markCommands().showMarks();
    QCoreApplication::processEvents();
    report("open_marks_window_ms", msSince(t));
    times.clear();
    for (int i = 0; i < runs; ++i)
        times.push_back(pressMark(*mark));
    report("mark_with_marks_window_ms", median(times));
    report("mark_with_marks_window_slowest_ms", *std::max_element(times.begin(), times.end()));

    // The second record gets the long note, from another program; showing it takes the note in.
    {
        MarkDatabase db(MarkDatabase::defaultPath());
        const PDeathRecord second = form.browser().records().at(1);
        if (!db.change(form.browser().currentRegister().contentId(), RegisterMarks::keyOf(*second),
                       {{}, {}, LongNote, {}})
                 .written())
            std::fputs("marks-window-bench: the long note could not be written\n", stderr);
    }
    // The first time the window reads what the other program wrote (all the marks again); then the
    // record is shown again, its note alone.
    auto* next = form.findChild<QAbstractButton*>(QStringLiteral("btnNext"));
    auto* previous = form.findChild<QAbstractButton*>(QStringLiteral("btnPrev"));
    t = Clock::now();
    next->click();
    QCoreApplication::processEvents();
    report("take_in_outside_change_ms", msSince(t));
    previous->click();
    QCoreApplication::processEvents();
    t = Clock::now();
    next->click();
    QCoreApplication::processEvents();
    report("show_long_note_ms", msSince(t));
    const auto* note = form.findChild<QPlainTextEdit*>(QStringLiteral("edMarkNote"));
    std::printf("long_note_shown\t%lld\n", note ? static_cast<long long>(note->toPlainText().size()) : -1LL);
    report("peak_rss_mb", peakRssMb());
    return 0;
}
