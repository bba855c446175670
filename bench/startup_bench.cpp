// Start-up of the real main window on a register: the time from entering main() until the first
// record is shown (lblName and Label35 hold text), a tab change and back, the date search's walk and
// one press of Find, the peak resident memory, then a first person search in the Find Person window
// (Anywhere "fever") and the peak resident memory after it. The window reads Obitra.mrv from its working
// folder, so the register is linked into a temporary folder that becomes the working folder.
//
// Run it under Qt's offscreen platform (QT_QPA_PLATFORM=offscreen, set by the caller).
// Output: one "name<TAB>value" line per measure; times in milliseconds.
//
//   startup-bench --register PATH [--locale NAME]
#include "Controls.h"
#include "DateSearch.h"
#include "DialogSeam.h"
#include "FontSetup.h"
#include "SortKeys.h"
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
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

using windowbench::peakRssMb;
using windowbench::report;

// Nothing may wait for a user here: a message box or a dialog during the run is a failure.
class BenchSeam : public DialogSeam {
public:
    void showMessage(QWidget*, RegisterView::MessageKind, const QString& title,
                     const QString& text) override {
        std::fprintf(stderr, "startup-bench: the window showed a message: %s: %s\n", qPrintable(title),
                     qPrintable(text));
        ++messages;
    }
    bool execPrintDialog(QWidget*, QPrinter&) override { return false; }
    void execModal(QDialog&) override {}
    void setClipboardText(const QString&) override {}
    int messages = 0;
};

// Handles the waiting events until the label shows text; false when it never does.
bool waitForText(const QLabel* label, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (label->text().isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();

    const std::optional<windowbench::Arguments> arguments =
        windowbench::parseArguments(argc, argv, "startup-bench");
    if (!arguments)
        return 2;
    const QString& registerPath = arguments->registerPath;
    const QString& localeName = arguments->localeName;

    QTemporaryDir workDir;
    if (!workDir.isValid() ||
        !QFile::link(QFileInfo(registerPath).absoluteFilePath(),
                     workDir.filePath(QStringLiteral("Obitra.mrv"))) ||
        !QDir::setCurrent(workDir.path())) {
        std::fputs("startup-bench: cannot prepare the working folder\n", stderr);
        return 1;
    }

    // As the viewer's main() does it.
    QApplication app(argc, argv);
    setUpFonts();
    RegisterBrowser::Options options;
    options.localeName = localeName;
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(locale.monthName(month, QLocale::LongFormat));
    const Clock::time_point appReady = Clock::now();

    auto seamOwner = std::make_unique<BenchSeam>();
    BenchSeam& seam = *seamOwner;
    TForm1 form(options, std::move(seamOwner));
    const Clock::time_point created = Clock::now();
    form.show();
    const Clock::time_point shown = Clock::now();

    const auto* name = form.findChild<QLabel*>(QStringLiteral("lblName"));
    const auto* position = form.findChild<QLabel*>(QString::fromLatin1(ctl::RecordNumber));
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* find = form.findChild<QAbstractButton*>(QStringLiteral("btnDeathDate"));
    if (!name || !position || !tabs || !find) {
        std::fputs("startup-bench: the window lacks lblName, Label35, PageControl1 or btnDeathDate\n",
                   stderr);
        return 1;
    }
    if (!waitForText(name, 30000) || !waitForText(position, 30000)) {
        std::fputs("startup-bench: no record was shown\n", stderr);
        return 1;
    }
    const Clock::time_point firstRecord = Clock::now();
    // The first paint: the events the show queued (expose, layout, paint) handled.
    QCoreApplication::processEvents();
    const Clock::time_point painted = Clock::now();

    std::printf("platform\t%s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("records\t%zu\n", form.browser().records().size());
    report("app_ms", msBetween(start, appReady));
    report("create_ms", msBetween(appReady, created));
    report("show_ms", msBetween(created, shown));
    report("first_record_ms", msBetween(start, firstRecord));
    report("first_paint_ms", msBetween(start, painted));

    // A tab change as a click on a tab makes it: the sort, the shown record and the repaint.
    const QString before = name->text();
    const Clock::time_point t0 = Clock::now();
    tabs->setCurrentIndex(TabFather);
    QCoreApplication::processEvents();
    const Clock::time_point t1 = Clock::now();
    tabs->setCurrentIndex(TabName);
    QCoreApplication::processEvents();
    const Clock::time_point t2 = Clock::now();
    if (name->text() != before)
        std::fputs("startup-bench: back on the Name tab, another record is shown than at start\n", stderr);
    report("tab_father_ms", msBetween(t0, t1));
    report("tab_name_ms", msBetween(t1, t2));
    // Every other tab once, its keys collated on that first choice, and back to Name: the slowest.
    double slowest = std::max(msBetween(t0, t1), msBetween(t1, t2));
    for (const int tab : {TabDeath, TabPage, TabMother, TabPlace, TabInterment, TabName}) {
        const Clock::time_point a = Clock::now();
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        const double ms = msBetween(a, Clock::now());
        std::printf("tab_%d_ms\t%.3f\n", tab, ms);
        slowest = std::max(slowest, ms);
    }
    report("tab_slowest_ms", slowest);

    // The date search's walk over every record, as a press that finds nothing makes it: the window's
    // own packed keys against a date no register holds.
    const DeathKeyWalk& keys = form.browser().deathKeys();
    const Clock::time_point w0 = Clock::now();
    const int hit = keys.find("99991231", 0);
    const Clock::time_point w1 = Clock::now();
    std::printf("date_walk_hit\t%d\n", hit);
    report("date_walk_ms", msBetween(w0, w1));

    // One press of Find on those boxes: the search, the caption and the shown record.
    const Clock::time_point f0 = Clock::now();
    find->click();
    QCoreApplication::processEvents();
    const Clock::time_point f1 = Clock::now();
    report("find_press_ms", msBetween(f0, f1));

    report("peak_rss_mb", peakRssMb());

    // The first person search of the register, through the Find Person window as the user makes it.
    auto* findPerson = form.findChild<QAction*>(QStringLiteral("mnuFindPerson"));
    if (!findPerson) {
        std::fputs("startup-bench: the window lacks mnuFindPerson\n", stderr);
        return 1;
    }
    findPerson->trigger();
    QCoreApplication::processEvents();
    auto* anywhere = form.findChild<QLineEdit*>(QStringLiteral("edAnywhere"));
    auto* findButton = form.findChild<QAbstractButton*>(QStringLiteral("btnFind"));
    const auto* count = form.findChild<QLabel*>(QStringLiteral("lblFindCount"));
    if (!anywhere || !findButton || !count) {
        std::fputs("startup-bench: the Find Person window lacks edAnywhere, btnFind or lblFindCount\n",
                   stderr);
        return 1;
    }
    anywhere->setText(QStringLiteral("fever"));
    const Clock::time_point p0 = Clock::now();
    findButton->click();
    QCoreApplication::processEvents();
    const Clock::time_point p1 = Clock::now();
    std::printf("person_find_count\t%s\n", qPrintable(count->text()));
    report("person_find_ms", msBetween(p0, p1));
    report("peak_rss_after_find_mb", peakRssMb());

    // Then Related Records and Statistics opened beside it, each window built on first use.
    for (const char* name : {"mnuRelatedRecords", "mnuStatistics"}) {
        auto* open = form.findChild<QAction*>(QString::fromLatin1(name));
        if (!open) {
            std::fprintf(stderr, "startup-bench: the window lacks %s\n", name);
            return 1;
        }
        const Clock::time_point o0 = Clock::now();
        open->trigger();
        QCoreApplication::processEvents();
        std::printf("%s_ms\t%.3f\n", name, msBetween(o0, Clock::now()));
    }
    report("peak_rss_after_windows_mb", peakRssMb());
    std::fflush(stdout);
    return seam.messages == 0 ? 0 : 1;
}
