/*
 * Makes a register out of a transcription, or prints a guessed profile for it. importTranscription
 * checks the options, reads the profile if one is named, lays the command line's reading options
 * over the profile's and parses the input with the result. Under --guess it prints the profile and
 * stops; otherwise it turns the profile into a plan for the columns found, and save writes the
 * rows through saveFile, which is given the files to refuse. Bad options and profiles end in
 * UsageError, files that cannot be read or written in runtime_error.
 */
#include "Commands.h"

#include "ImportRun.h"
#include "MarkDatabase.h"
#include "ProfileGuess.h"
#include "SafeSave.h"
#include "TerminalText.h"
#include "Transcription.h"
#include "TranscriptionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <iostream>
#include <stdexcept>

using namespace transcription;

namespace {

QString pathFrom(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string bytesOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The reading options the command line gives.
ReadingOptions givenOptions(const Arguments& a) {
    // What the command line leaves out stays unset, which is how override tells it from a choice.
    // The two flags work one way: --no-header can turn the header off and --day-first can turn
    // day-first on, but neither can undo what a profile says.
    ReadingOptions o;
    if (const std::optional<std::string> d = a.get("delimiter")) {
        o.delimiter = delimiterNamed(QString::fromStdString(*d));
        if (!o.delimiter)
            throw UsageError{"--delimiter takes one character (tab for TAB), not '" + *d + "'"};
    }
    if (const std::optional<std::string> e = a.get("encoding")) {
        o.encoding = encodingNamed(*e);
        if (!o.encoding)
            throw UsageError{"--encoding must be utf-8 or windows-1252, not '" + *e + "'"};
    }
    if (a.has("no-header"))
        o.header = false;
    if (a.has("day-first"))
        o.dayFirst = true;
    return o;
}

// With a delimiter of ";" in the profile, --delimiter tab replaces it by TAB; without that option
// the ";" stays.
template <class T> void override(std::optional<T>& slot, const std::optional<T>& given) {
    if (given)
        slot = given;
}

Profile readProfile(const std::string& path) {
    const FileRead read = readTextFile(pathFrom(path), 1 << 20);
    if (!read.ok())
        throw std::runtime_error("cannot read the profile " + path + ": " + describe(read));
    // No encoding is asked for here, so the text is decoded with the one prepareText reports.
    const SourceText text = prepareText(read.bytes, std::nullopt);
    const ProfileRead profile = parseProfile(decode(text.text, text.encoding));
    if (!profile.ok())
        throw UsageError{path + ", " + describe(profile.errors.front())};
    return profile.profile;
}

// The files an import never writes: the transcription itself, the register mrv-tool would read, and the
// viewer's marks database with the files SQLite keeps beside it.
ProtectedFiles refusedFiles(const Arguments& a, const std::string& in) {
    ProtectedFiles files({in, a.get("file").value_or("Obitra.mrv")});
    // Where the viewer keeps its marks.
    QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
    // Both names are set before defaultPath() is asked, since Qt builds its per-application
    // locations from them. They hold for the whole process and stay set after this returns.
    QCoreApplication::setApplicationName(QStringLiteral("mrv-viewer"));
    files.addMarksDatabase(bytesOf(MarkDatabase::defaultPath()));
    return files;
}

void save(const Arguments& a, const std::string& in, const Transcription& t, const ImportPlan& plan) {
    const std::string outPath = a.require("out");
    // Filled by importRows while saveFile runs the callback, and read only once the save has
    // succeeded.
    ImportOutcome outcome;
    const SaveResult saved = saveFile(pathFrom(outPath), refusedFiles(a, in), [&](QIODevice& device) {
        // A write that takes fewer bytes than it was given counts as failed, and the result of
        // importRows is handed back to saveFile.
        return importRows(t, plan, outcome, [&device](std::string_view bytes) {
            return device.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                   static_cast<qint64>(bytes.size());
        });
    });
    // Looked at before the general failure so that the message can say which file was refused. The
    // register is the wording left when no other case fits; with the --in path as the protected
    // one, the message names the transcription instead.
    if (saved.status == SaveResult::Status::Protected) {
        const char* what = "the register, which is never written";
        if (saved.protectedKind == ProtectedFiles::Kind::MarksDatabase)
            what = "the marks database, which is never written";
        else if (saved.protectedKind == ProtectedFiles::Kind::MarksSideFile)
            what = "a file of the marks database, which is never written";
        else if (saved.protectedPath == in)
            what = "the transcription being imported";
        throw std::runtime_error("cannot write " + outPath + ": that file is " + what);
    }
    if (!saved.ok())
        throw std::runtime_error("cannot write " + outPath + ": " + saved.reason.toStdString());
    // Rows with problems do not make the import fail: they are listed on standard error after the
    // file is saved, and the command still returns 0. The line break is added after terminalText,
    // so it does not pass through it.
    std::string report;
    for (const ImportProblem& p : outcome.problems) {
        report += terminalText(reportLine(p));
        report += '\n';
    }
    std::cerr << report;
}

} // namespace

std::vector<std::string> importOptions() {
    return {"in", "profile", "delimiter", "encoding", "no-header", "day-first", "out", "guess"};
}

int importTranscription(const Arguments& a, StdoutWriter& out) {
    const std::string in = a.require("in");
    const bool guess = a.has("guess");
    if (guess && (a.has("out") || a.has("profile")))
        throw UsageError{"--guess prints the profile it finds, and takes neither --out nor --profile"};
    // Asked for its check alone, before any file is read; save fetches the value later.
    if (!guess)
        a.require("out");
    // Kept apart from the merged options below, because guessProfile is passed what the user asked
    // for and not the merged set.
    const ReadingOptions given = givenOptions(a);
    Profile profile;
    if (const std::optional<std::string> p = a.get("profile"))
        profile = readProfile(*p);
    // Without --profile this starts from the options of a default Profile. The merge has to be
    // finished before the Transcription is built, which takes the options in its constructor.
    ReadingOptions options = profile.options;
    override(options.delimiter, given.delimiter);
    override(options.encoding, given.encoding);
    override(options.header, given.header);
    override(options.dayFirst, given.dayFirst);

    FileRead read = readTranscriptionFile(pathFrom(in));
    if (!read.ok())
        throw std::runtime_error("cannot read " + in + ": " + describe(read));
    const Transcription t(std::move(read.bytes), options);
    if (guess) {
        out.write(guessedProfileText(guessProfile(t, given), t.columns()).toStdString());
        return 0;
    }
    // A guess needs the parsed transcription, so it comes after reading, whereas a named profile
    // is read before because its options steer the reading.
    if (!a.has("profile"))
        profile = guessProfile(t, given).profile;
    // Encoding and day order are taken from the transcription, not from options.
    const PlanResult plan = makePlan(profile, t.columns(), t.encoding(), t.dayFirst());
    if (!plan.ok())
        throw UsageError{a.require("profile") + ", " + describe(plan.errors.front())};
    save(a, in, t, plan.plan);
    return 0;
}
