#include "DesktopStart.h"
#include "FileCommands.h"
#include "FontSetup.h"
#include "LanguageCommands.h"
#include "Messages.h"
#include "ProjectVersion.h"
#include "TForm1.h"
#include "TerminalText.h"
#include "UserFolders.h"
#include "ViewerApplication.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Every byte of an argument as one character, so that the file name turns back into exactly the bytes
// given, whatever their encoding.
QStringList bytewiseArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLatin1(argv[i]));
    return arguments;
}

void describeArguments(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Shows the death register of Tolvane County."));
    // A one-dash word is one option, so Qt's own options (-platform, -reverse) are never read as a string
    // of one-letter options such as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("desktop"),
        QStringLiteral("Start as the desktop's menu does: without FILE, open the register opened last, or "
                       "the sample register installed with the viewer when there is none.")));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The register to open (default: Obitra.mrv in the current folder)."),
        QStringLiteral("[FILE]"));
}

// Prints on stdout; false when the text could not be written whole (a full disk, a closed pipe).
bool writeOut(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is a failed write, not a silent death
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Ends the program after the usage or the version is printed, with 1 and a message when it could not be.
[[noreturn]] void answerAndExit(const QString& text) {
    if (writeOut(text))
        std::exit(0);
    std::fputs("mrv-viewer: cannot write the output\n", stderr);
    std::exit(1);
}

// True while the window system is being opened: a fatal error of Qt's then means there is no display.
bool openingDisplay = false;

// What the program and Qt print on stderr, with the control characters of file names and other texts
// quoted in it escaped; a message of several lines keeps its line breaks.
void printMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QString shown = qFormatLogMessage(type, context, message);
    if (type == QtFatalMsg && openingDisplay) {
        // Qt would end the program with SIGABRT after this; without a display there is nothing to crash
        // about: the program says so and ends with 1, as for any other reason it cannot start. Qt's own
        // lines before this one said what it tried; its list of platforms is kept.
        const qsizetype platforms = shown.indexOf(QStringLiteral("Available platform plugins"));
        shown = QStringLiteral("mrv-viewer: cannot open a window: no display could be used (see DISPLAY, "
                               "WAYLAND_DISPLAY and QT_QPA_PLATFORM).") +
                (platforms >= 0 ? QLatin1Char('\n') + shown.mid(platforms).trimmed() : QString());
    }
    std::string text;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        text += terminalText(line) + "\n";
    std::fputs(text.c_str(), stderr);
    if (type == QtFatalMsg && openingDisplay) {
        std::fflush(stdout);
        std::_Exit(1); // in the middle of Qt's start: nothing of it may run on
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt's own look-ups (settings, the dialogs' folders) follow the XDG rules as the program's do.
    userfolders::applyToEnvironment();
    qInstallMessageHandler(&printMessage);
    QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
    QCoreApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MRV_VERSION));
    {
        // --help and --version answer before any window system is needed, so they work without a display.
        QCommandLineParser early;
        describeArguments(early);
        early.parse(bytewiseArguments(argc, argv));
        if (early.isSet(QStringLiteral("version")) || early.isSet(QStringLiteral("help"))) {
            const QCoreApplication core(argc, argv); // the usage names the program as it was started
            if (early.isSet(QStringLiteral("version")))
                answerAndExit(QStringLiteral("mrv-viewer %1\n").arg(QCoreApplication::applicationVersion()));
            answerAndExit(early.helpText());
        }
    }

    openingDisplay = true;
    ViewerApplication app(argc, argv);
    openingDisplay = false;
    // The window in the user's language where the program has a translation of it, English otherwise.
    Translation::install(app, LanguageCommands::startLanguage());
    // Ties the window to org.tolvane.mrv_viewer.desktop, so that desktops show its name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvane.mrv_viewer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mrv-viewer.png")));

    // QApplication has taken its own options out of argv by now.
    QCommandLineParser parser;
    describeArguments(parser);
    if (!parser.parse(bytewiseArguments(argc, argv))) {
        // What was given is quoted in the message, and may hold anything.
        std::fprintf(stderr, "mrv-viewer: %s\n", terminalText(parser.errorText()).c_str());
        return 1;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("mrv-viewer: only one FILE can be opened\n", stderr);
        return 1;
    }
    setUpFonts();

    RegisterBrowser::Options options;
    std::optional<DesktopStart> desktop;
    if (!files.isEmpty()) {
        const QByteArray path = files.front().toLatin1();
        options.filePath.assign(path.constData(), static_cast<std::size_t>(path.size()));
        options.fileName = QFile::decodeName(path);
    } else if (parser.isSet(QStringLiteral("desktop"))) {
        // Started from the menu, in whatever folder the desktop chose: Obitra.mrv there means nothing.
        desktop.emplace(RecentRegisters().paths(), DesktopStart::installedSample());
        if (!desktop->registerPath().empty()) {
            options.filePath = desktop->registerPath();
            options.fileName = desktop->registerName();
        }
    }
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month)
        options.monthNames.append(locale.monthName(month, QLocale::LongFormat));

    try {
        TForm1 form(options);
        if (desktop)
            form.fileCommands().setStartFolder(desktop->openFolder());
        form.show();
        return app.exec();
    } catch (const std::runtime_error& e) {
        // No collation rules at all (a broken ICU installation): nothing can be ordered or looked up.
        const QString text = QCoreApplication::translate("main", "The viewer cannot start: %1.")
                                 .arg(QString::fromLocal8Bit(e.what()));
        std::fprintf(stderr, "mrv-viewer: %s\n", terminalText(text).c_str());
        QMessageBox::critical(nullptr, QCoreApplication::translate("Messages", messages::ProgramName), text);
        return 1;
    }
}
