// Memory running out in the Statistics window, as under `prlimit --as`: in a process of its own, every
// command of the window (opening it, each count, choosing a bar, the chart saved, copied and printed,
// the table exported) runs with less and less address space left. Each one either works or says that
// memory ran out, and the window goes on working; none ends the program.
#include "AddressSpace.h"
#include "FontSetup.h"
#include "FormFixture.h"
#include "Sanitizers.h"
#include "StatsWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// Records with many places and causes of their own, so that the figures and their table are large too.
std::string manyCategories(int count) {
    // The count must be at least 3, or the remainder by count / 3 divides by zero. With 30000
    // records there are 15000 places of two records each and 10000 causes of three each, while the
    // years stay within 1892 to 1915.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "1," + std::to_string(i % 999 + 1) + "," + std::to_string(i % 30 + 1) + ",Name" +
                std::to_string(i) + ",Given,w,m," + std::to_string(i % 90) + ",\"John Doe\",\"Mary Roe\",m," +
                "here,cook,Jan," + std::to_string(i % 28 + 1) + "," + std::to_string(1892 + i % 24) +
                ",\"Place " + std::to_string(i % (count / 2)) + "\",\"cause " +
                std::to_string(i % (count / 3)) + "\",\"2 d\",Hill,x,y,a,b\r\n";
    return text;
}

// These texts must match the entries of cbStatsKind exactly, because they are looked up there with
// findText.
const char* const Kinds[] = {"Year", "Month", "Year and month", "Age", "Cause", "Cause group", "Place"};

// Runs in the child process and returns its exit code. Failures are counted and printed to stderr
// rather than ending the run, so that one run reports them all to the parent.
int runUnderLimits(const QString& registerPath, const QString& folder, int records) {
    TestSeam* seam = nullptr;
    RegisterBrowser::Options options = testOptions();
    options.fileName = registerPath;
    std::unique_ptr<TForm1> form = startWindow(folder, seam, options);
    StatsWindow* window = nullptr;
    // When the window could not be made, findChild gives null and window stays null. The loop
    // below relies on that to skip the other steps and to open it again.
    const auto open = [&] {
        form->findChild<QAction*>(QStringLiteral("mnuStatistics"))->trigger();
        window = form->findChild<StatsWindow*>();
    };
    const auto choose = [&](const char* kind) {
        auto* box = control<QComboBox>(window, "cbStatsKind");
        box->setCurrentIndex(box->findText(QString::fromLatin1(kind)));
    };
    // The answers are set before the click, because the commands ask for their file names through
    // the seam while the click is being handled.
    const auto press = [&](const char* button, const QString& file) {
        seam->saveAnswer = folder + QLatin1Char('/') + file;
        seam->pdfFile = folder + QStringLiteral("/chart.pdf");
        control<QPushButton>(window, button)->click();
    };
    // The order matters: the first step makes the window that the others use. Its name must stay
    // "open", since the loop compares that name to let it run without a window.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"open", [&] { open(); }},
        {"every count",
         [&] {
             for (const char* kind : Kinds)
                 choose(kind);
         }},
        {"a bar chosen", [&] { window->chooseRow(0); }},
        {"Save Chart as PNG", [&] { press("btnStatsSaveChart", QStringLiteral("chart.png")); }},
        {"Save Chart as SVG", [&] { press("btnStatsSaveChart", QStringLiteral("chart.svg")); }},
        {"Copy Chart", [&] { press("btnStatsCopyChart", QString()); }},
        {"Print Chart", [&] { press("btnStatsPrintChart", QString()); }},
        {"Export Table", [&] { press("btnStatsExportTable", QStringLiteral("figures.csv")); }},
    };
    // The label groups its digits the US English way, so 30000 records are expected as "30,000
    // records counted".
    const QString counted = QStringLiteral("%1 records counted")
                                .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(records));
    int failures = 0;
    // Doubling from 256 KiB to 128 MiB gives ten limits, and all eight steps run at each of them,
    // from the tightest to the widest.
    for (std::size_t headroom = 256 * 1024; headroom <= 128 * 1024 * 1024; headroom *= 2) {
        for (const auto& [name, step] : steps) {
            std::fprintf(stderr, "%s with %zu KiB left\n", name, headroom / 1024);
            underLimit(headroom, [&] {
                if (window || std::string(name) == "open")
                    step();
            });
            // With room again, the window counts as before.
            if (!window)
                open();
            // QComboBox signals only a changed index. Going by way of Place makes Year a real
            // change even when it was already chosen, so the total read below comes from a fresh
            // count.
            choose("Place");
            choose("Year");
            const QString total = control<QLabel>(window, "lblStatsTotal")->text();
            if (total != counted) {
                std::fprintf(stderr, "  afterwards: \"%s\"\n", qPrintable(total));
                ++failures;
            }
        }
    }
    // Memory did run out, and every message said so.
    int outOfMemory = 0;
    // The messages of all rounds have gathered in the seam. One of another wording is a failure,
    // and so is a run with none about memory, as the limits would then have tested nothing.
    for (const TestSeam::Message& m : seam->messages) {
        if (m.text.contains(QStringLiteral("not enough memory"))) {
            ++outOfMemory;
        } else {
            std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
            ++failures;
        }
    }
    if (outOfMemory == 0) {
        std::fputs("memory never ran out\n", stderr);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

class StatsMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void underLessAndLessAddressSpace();
};

// Writes the large register, then starts this same program again with variables in its environment
// that turn it into the limited child. A crash there cannot take the test down with it.
void StatsMemoryTest::underLessAndLessAddressSpace() {
    if (underAddressSanitizer())
        QSKIP("the address sanitizer reserves more address space than any limit leaves");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.mrv"));
    const int records = 30000;
    {
        // The block closes the file, and so flushes it, before the child reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray::fromStdString(manyCategories(records))) > 0);
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MRV_TEST_LIMIT_REGISTER"), path);
    environment.insert(QStringLiteral("MRV_TEST_LIMIT_FOLDER"), dir.path());
    environment.insert(QStringLiteral("MRV_TEST_LIMIT_RECORDS"), QString::number(records));
    // With glibc, a fixed threshold has blocks of 128 KiB and more mapped singly and given back
    // when freed, and one arena keeps threads from reserving address space of their own. The
    // headroom then means much the same in every round.
    environment.insert(QStringLiteral("MALLOC_MMAP_THRESHOLD_"), QStringLiteral("131072"));
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Five minutes for all the rounds. This is also false when the child could not be started.
    QVERIFY(child.waitForFinished(300000));
    const QByteArray errors = child.readAllStandardError();
    // A child ended by a signal has no meaningful exit code, so the exit status is checked as
    // well. The last 3000 bytes of its output name the step it was in.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             errors.right(3000).constData());
}

// Written out instead of QTEST_MAIN because the program has two roles: with
// MRV_TEST_LIMIT_REGISTER set it is the limited child, otherwise it is the test.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString limitedRegister = qEnvironmentVariable("MRV_TEST_LIMIT_REGISTER");
    if (!limitedRegister.isEmpty()) {
        QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
        setUpFonts();
        return runUnderLimits(limitedRegister, qEnvironmentVariable("MRV_TEST_LIMIT_FOLDER"),
                              qEnvironmentVariableIntValue("MRV_TEST_LIMIT_RECORDS"));
    }
    StatsMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StatsMemoryTest.moc"
