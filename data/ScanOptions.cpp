/*
 * Reads the command-line options for page images and ties the image writer into the writing of the
 * register. takeScanOption fills the options; begin then passes on the page lengths and, when a
 * folder was given, starts Qt and hooks the writer to onEntry; finish closes it after the last
 * entry. Errors from begin and finish travel as text, empty for success. Without MRV_GEN_SCANS the
 * same calls exist, but begin refuses a folder and finish does nothing.
 */
#include "ScanOptions.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#ifdef MRV_GEN_SCANS
#include "ScanWriter.h"

#include <QFontInfo>
#include <QGuiApplication>
#endif

namespace mrvgen {

const char* const ScanUsage =
    "  --images DIR  also draw each page as a scan into DIR (PNG), with lines.tsv: where each line went\n"
    "  --image-format png|pdf  pdf: one PDF a book (book1.pdf) instead of a PNG a page\n"
    "  --image-pages N  only the first N pages of each book\n"
    "  --page-lines N[,N...]  the pages take these numbers of lines in turn (default: 25 to 30 each)\n";

namespace {

// The whole text must be a number from lo to hi: "12x", "+5" and an empty text fail. value may be
// overwritten even then, as the range is tested last.
bool number(std::string_view text, long lo, long hi, long& value) {
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && value >= lo && value <= hi;
}

} // namespace

// True means the argument was one of these, even if its value was bad, so the caller must check
// error as well. i is left on the value, not past it.
bool takeScanOption(int argc, char** argv, int& i, ScanOptions& options, std::string& error) {
    const std::string_view arg = argv[i];
    if (arg != "--images" && arg != "--image-format" && arg != "--image-pages" && arg != "--page-lines")
        return false;
    if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return true;
    }
    const std::string_view value = argv[++i];
    const auto bad = [&] { error = "bad value for " + std::string(arg) + ": " + std::string(value); };
    long n = 0;
    if (arg == "--images") {
        if (value.empty())
            bad();
        options.folder = value;
    } else if (arg == "--image-format") {
        if (value == "pdf" || value == "png")
            options.pdf = value == "pdf";
        else
            bad();
    } else if (arg == "--image-pages") {
        if (number(value, 1, 1000000, n))
            options.pagesPerBook = n;
        else
            bad();
    } else {
        options.pageLines.clear();
        // "25,30" gives 25, then 30. A comma at the end leaves an empty piece, which number
        // refuses.
        for (std::string_view rest = value; error.empty();) {
            const std::size_t comma = rest.find(',');
            if (number(rest.substr(0, comma), 1, 999, n))
                options.pageLines.push_back(int(n));
            else
                bad();
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return true;
}

#ifdef MRV_GEN_SCANS

// Members are destroyed in reverse order, so the writer goes while the application still exists.
struct ScanRun::State {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<ScanWriter> writer;
};

ScanRun::ScanRun() = default;
ScanRun::~ScanRun() = default;

std::string ScanRun::begin(const ScanOptions& options, std::uint64_t seed, int argc, char** argv,
                           WriteOptions& writing) {
    writing.pageLines = options.pageLines;
    if (options.folder.empty())
        return {};
    // Drawn off the screen, whatever display there is: the same arguments draw the same scans.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_state = std::make_unique<State>();
    // QGuiApplication keeps hold of these, so they must outlive it. It gets the program's name
    // alone and never sees the other arguments.
    static int appArgc = 1;
    static char* appArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    m_state->app = std::make_unique<QGuiApplication>(appArgc, appArgv);
    // QFontInfo reports the face really matched, which reveals a substitute; it needs the
    // application made above.
    const QString face = QFontInfo(QFont(QStringLiteral("Comic Neue"))).family();
    if (face != QStringLiteral("Comic Neue"))
        std::fprintf(stderr,
                     "mrv-gen: Comic Neue is not installed (Debian: fonts-comic-neue); the entries are "
                     "written in %s\n",
                     face.toLocal8Bit().constData());
    m_state->writer = std::make_unique<ScanWriter>(
        QString::fromLocal8Bit(options.folder.c_str()),
        options.pdf ? ScanWriter::Format::Pdf : ScanWriter::Format::Png, int(options.pagesPerBook), seed);
    if (!m_state->writer->open())
        return m_state->writer->error().toStdString();
    ScanWriter* writer = m_state->writer.get();
    // The hook holds a bare pointer into m_state, so this object must outlive the writing.
    writing.onEntry = [writer](const Columns& entry) { return writer->add(entry); };
    return {};
}

std::string ScanRun::finish() {
    if (!m_state)
        return {};
    // A page that could not be written stopped the writing: that is what went wrong.
    if (!m_state->writer->error().isEmpty() || !m_state->writer->finish())
        return m_state->writer->error().toStdString();
    return {};
}

#else

struct ScanRun::State {};
ScanRun::ScanRun() = default;
ScanRun::~ScanRun() = default;

// Page lengths still apply, since they shape the register itself.
std::string ScanRun::begin(const ScanOptions& options, std::uint64_t, int, char**, WriteOptions& writing) {
    writing.pageLines = options.pageLines;
    return options.folder.empty() ? std::string()
                                  : "this mrv-gen was built without Qt Gui: it draws no scans";
}

std::string ScanRun::finish() { return {}; }

#endif

} // namespace mrvgen
