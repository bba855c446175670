// A very long print list in the real main window: "Add all matches to print list" of a Find Person
// search that matches nearly every record (Anywhere "e"), the same again (which adds nothing, each record
// being on the list once), then File > Print Preview of the print list: the time to its first page, to
// its last page and back, and the memory the window holds before, with and after the preview.
//
// Run it under Qt's offscreen platform (QT_QPA_PLATFORM=offscreen, set by the caller).
// Output: one "name<TAB>value" line per measure; times in milliseconds, memory in MB.
//
//   print-bench --register PATH [--locale NAME]
#include "DialogSeam.h"
#include "FontSetup.h"
#include "PrintPreview.h"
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
#include <QPrinter>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point a) {
    return std::chrono::duration<double, std::milli>(Clock::now() - a).count();
}

using windowbench::peakRssMb;
using windowbench::report;

double rssMb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every question answered in advance: the print list, go on; the preview measured as it opens.
class BenchSeam : public DialogSeam {
public:
    void showMessage(QWidget*, RegisterView::MessageKind, const QString& title,
                     const QString& text) override {
        std::fprintf(stderr, "print-bench: the window showed a message: %s: %s\n", qPrintable(title),
                     qPrintable(text));
        ++messages;
    }
    bool execPrintDialog(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }
    void execModal(QDialog&) override {}
    void setClipboardText(const QString&) override {}
    std::optional<int> askChoice(QWidget*, const QString&, const QString&, const QStringList& choices,
                                 const std::vector<bool>&) override {
        for (qsizetype i = 0; i < choices.size(); ++i)
            if (choices[i].startsWith(QStringLiteral("Print List")))
                return static_cast<int>(i);
        return std::nullopt;
    }
    bool askConfirm(QWidget*, const QString&, const QString&, const QString&) override { return true; }
    void execPrintPreview(QWidget* parent, QPrinter& printer, const PagedDocument& pages,
                          const std::function<bool()>&) override {
        const Clock::time_point opened = Clock::now();
        PrintPreview preview(printer, pages, {}, parent);
        preview.show();
        QCoreApplication::processEvents();
        report("preview_pages", static_cast<double>(pages.count()));
        report("preview_first_page_ms", msSince(opened));
        report("preview_rss_mb", rssMb());
        Clock::time_point turn = Clock::now();
        preview.findChild<QAction*>(QStringLiteral("actPreviewLast"))->trigger();
        report("preview_last_page_ms", msSince(turn));
        turn = Clock::now();
        preview.findChild<QAction*>(QStringLiteral("actPreviewPrevious"))->trigger();
        report("preview_page_turn_ms", msSince(turn));
        report("preview_pages_drawn", static_cast<double>(preview.pagesDrawn()));
        report("preview_at_last_page_rss_mb", rssMb());
        preview.close();
    }
    int messages = 0;
    QString pdf;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<windowbench::Arguments> arguments =
        windowbench::parseArguments(argc, argv, "print-bench");
    if (!arguments)
        return 2;
    QTemporaryDir workDir;
    if (!workDir.isValid()) {
        std::fputs("print-bench: cannot make a working folder\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    setUpFonts();
    RegisterBrowser::Options options;
    options.localeName = arguments->localeName;
    options.fileName = QFileInfo(arguments->registerPath).absoluteFilePath();
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(locale.monthName(month, QLocale::LongFormat));
    auto seamOwner = std::make_unique<BenchSeam>();
    BenchSeam& seam = *seamOwner;
    seam.pdf = workDir.filePath(QStringLiteral("list.pdf"));
    TForm1 form(options, std::move(seamOwner));
    form.show();
    QCoreApplication::processEvents();
    std::printf("records\t%zu\n", form.browser().records().size());

    form.findChild<QAction*>(QStringLiteral("mnuFindPerson"))->trigger();
    QCoreApplication::processEvents();
    auto* anywhere = form.findChild<QLineEdit*>(QStringLiteral("edAnywhere"));
    auto* findButton = form.findChild<QAbstractButton*>(QStringLiteral("btnFind"));
    auto* addAll = form.findChild<QAbstractButton*>(QStringLiteral("btnAddAllToPL"));
    if (!anywhere || !findButton || !addAll) {
        std::fputs("print-bench: the Find Person window lacks edAnywhere, btnFind or btnAddAllToPL\n",
                   stderr);
        return 1;
    }
    anywhere->setText(QStringLiteral("e"));
    findButton->click();
    QCoreApplication::processEvents();
    Clock::time_point t = Clock::now();
    addAll->click();
    report("add_all_ms", msSince(t));
    t = Clock::now();
    addAll->click();
    report("add_all_again_ms", msSince(t));
    std::printf("print_list\t%zu\n", form.browser().printList().size());
    report("rss_before_preview_mb", rssMb());

    form.findChild<QAction*>(QStringLiteral("mnuPrintPreview"))->trigger();
    QCoreApplication::processEvents();
    report("rss_after_preview_mb", rssMb());
    report("peak_rss_mb", peakRssMb());
    std::fflush(stdout);
    return seam.messages == 0 ? 0 : 1;
}
