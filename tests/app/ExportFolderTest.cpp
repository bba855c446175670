// A register in a folder the user may not write, as the installed sample in /usr/share/mrv-viewer is: the
// save dialogs of the exports and of the Statistics window propose the user's documents folder, or home
// when there is none, instead of the register's folder. The window runs in a process of its own with a
// home of its own; run as root, who may write everywhere, that process is an ordinary user's (setpriv).
#include "FontSetup.h"
#include "FormFixture.h"
#include "StatsWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// In the child: the name each save dialog starts with, against the folder expected.
int proposalsIn(const QString& registerPath, const QString& expectedFolder) {
    TestSeam* seam = nullptr;
    RegisterBrowser::Options options = testOptions();
    options.fileName = registerPath;
    options.filePath = QFile::encodeName(registerPath).toStdString();
    const std::unique_ptr<TForm1> form = startWindow(QDir::homePath(), seam, options);
    seam->choiceAnswer = 0; // the whole register; every dialog is then cancelled
    form->findChild<QAction*>(QStringLiteral("mnuExportCsv"))->trigger();
    form->findChild<QAction*>(QStringLiteral("mnuExportGedcom"))->trigger();
    form->findChild<QAction*>(QStringLiteral("mnuStatistics"))->trigger();
    auto* stats = form->findChild<StatsWindow*>();
    control<QPushButton>(stats, "btnStatsSaveChart")->click();
    control<QPushButton>(stats, "btnStatsExportTable")->click();
    const QStringList expected{expectedFolder + QStringLiteral("/Obitra.csv"),
                               expectedFolder + QStringLiteral("/Obitra.ged"),
                               expectedFolder + QStringLiteral("/Obitra-deaths-by-year.png"),
                               expectedFolder + QStringLiteral("/Obitra-deaths-by-year.csv")};
    QStringList proposed;
    for (const TestSeam::FileQuestion& q : seam->saveQuestions)
        proposed << q.start;
    if (proposed == expected)
        return 0;
    std::fprintf(stderr, "proposed: %s\nexpected: %s\n", qPrintable(proposed.join(QLatin1Char(' '))),
                 qPrintable(expected.join(QLatin1Char(' '))));
    return 1;
}

bool chown(const QString& path) { return ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0; }

} // namespace

class ExportFolderTest : public QObject {
    Q_OBJECT

private slots:
    void proposesTheDocumentsFolderOrHome_data();
    void proposesTheDocumentsFolderOrHome();
};

void ExportFolderTest::proposesTheDocumentsFolderOrHome_data() {
    QTest::addColumn<bool>("documents");
    QTest::newRow("with a documents folder") << true;
    QTest::newRow("without one") << false;
}

void ExportFolderTest::proposesTheDocumentsFolderOrHome() {
    QFETCH(bool, documents);
    const bool root = ::geteuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv (util-linux) is not installed");
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther));
    // The register's folder, as a package installs it: readable by all, writable by nobody but root.
    const QString share = base.filePath(QStringLiteral("share"));
    const QString reg = share + QStringLiteral("/Obitra.mrv");
    QVERIFY(QDir().mkpath(share));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/window_register.mrv"), reg));
    QVERIFY(QFile::setPermissions(reg, QFile::ReadOwner | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(share,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // The user's home, with or without its documents folder.
    const QString home = base.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    if (documents)
        QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
    if (root) {
        QVERIFY(chown(home));
        if (documents)
            QVERIFY(chown(home + QStringLiteral("/Documents")));
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_DOCUMENTS_DIR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("MRV_TEST_REGISTER"), reg);
    environment.insert(QStringLiteral("MRV_TEST_EXPECTED_FOLDER"),
                       documents ? home + QStringLiteral("/Documents") : home);
    child.setProcessEnvironment(environment);
    if (root)
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=%1").arg(Nobody), QStringLiteral("--regid=%1").arg(Nobody),
                     QStringLiteral("--clear-groups"), QStringLiteral("--"),
                     QCoreApplication::applicationFilePath()});
    else
        child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray errors = child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString reg = qEnvironmentVariable("MRV_TEST_REGISTER");
    if (!reg.isEmpty()) {
        QApplication::setApplicationName(QStringLiteral("mrv-viewer"));
        setUpFonts();
        return proposalsIn(reg, qEnvironmentVariable("MRV_TEST_EXPECTED_FOLDER"));
    }
    ExportFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExportFolderTest.moc"
