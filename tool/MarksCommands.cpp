#include "Commands.h"

#include "FieldEscape.h"
#include "MarkDatabase.h"
#include "MarksCsvFile.h"
#include "Messages.h"
#include "RegisterBrowser.h"
#include "RegisterMarks.h"
#include "StdoutWriter.h"
#include "TerminalText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString pathFrom(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// mrv-tool speaks English: no translation is installed, so the words are the sources.
std::string worded(const MarkProblem& problem) {
    return messages::markProblem(problem).plain().toStdString();
}

// Has three results: no value when the option is absent, otherwise true or false. "--star no" is
// therefore a request of its own and not the same as leaving --star out.
std::optional<bool> yesNo(const Arguments& a, const char* option) {
    const std::optional<std::string> v = a.get(option);
    if (!v)
        return std::nullopt;
    if (*v != "yes" && *v != "no")
        throw UsageError{std::string("--") + option + " must be yes or no"};
    return *v == "yes";
}

std::optional<MarkStatus> status(const Arguments& a) {
    const std::optional<std::string> v = a.get("status");
    if (!v)
        return std::nullopt;
    const std::optional<MarkStatus> s = parseStatus(fromUtf8(*v));
    if (!s)
        throw UsageError{"--status must be none, to-do, confirmed or not-mine"};
    return s;
}

// An absent --note and an empty one both reach the filter as an empty string. Star and status stay
// without a value when absent.
MarkFilter filterFrom(const Arguments& a) {
    return {yesNo(a, "star"), status(a), a.has("note") ? fromUtf8(*a.get("note")) : QString()};
}

// The record a command names: by its position in the current order, or by book, page and line.
struct RecordChoice {
    std::optional<int> position;
    std::string book, page, line;
};

RecordChoice recordChoice(const Arguments& a) {
    const bool byLine = a.has("book") || a.has("page") || a.has("line");
    // The two sides are equal when both ways of naming a record are used, or neither. --position 4
    // with --page 12 is refused here, while --page 12 alone passes and is left to the require
    // calls below.
    if (a.has("position") == byLine)
        throw UsageError{"give the record: --position P, or --book B --page P --line L"};
    if (!byLine)
        return {parseCount(*a.get("position"), "position"), {}, {}, {}};
    return {std::nullopt, a.require("book"), a.require("page"), a.require("line")};
}

// A number as the register writes it and as typed are the same when they are once leading zeros are
// dropped: "12" is page "012".
bool sameNumber(const QString& stored, const std::string& typed) {
    return withoutLeadingZeros(stored) == withoutLeadingZeros(fromUtf8(typed));
}

bool atLine(const MarkKey& key, const RecordChoice& r) {
    return sameNumber(key.book, r.book) && sameNumber(key.page, r.page) && sameNumber(key.line, r.line);
}

std::string where(const RecordChoice& r) {
    return "book " + r.book + ", page " + r.page + ", line " + r.line;
}

// The marks database and the register's marks, as the viewer would open them.
struct Session {
    std::unique_ptr<MarkDatabase> db;
    std::unique_ptr<RegisterMarks> marks;
};

// What a command does with the marks: reads them all (list, export), or changes a few and costs the
// same however many there are (set, clear, import: no check of the whole file, no marks read at once).
enum class Use { Read, Change };

Session openMarks(ToolContext& c, Use use) {
    const bool writing = use == Use::Change;
    const Register& reg = c.browser.currentRegister();
    const std::string& path = c.browser.filePath();
    if (!reg.fromRegularFile())
        throw std::runtime_error("marks need the register in a regular file, and " + path + " is none");
    QString dbPath;
    if (const std::optional<std::string> db = c.args.get("db")) {
        dbPath = pathFrom(*db);
    } else {
        // Where the viewer keeps them.
        QCoreApplication::setOrganizationName(QStringLiteral("mrv-viewer"));
        QCoreApplication::setApplicationName(QStringLiteral("mrv-viewer"));
        dbPath = MarkDatabase::defaultPath();
        if (dbPath.isEmpty())
            throw std::runtime_error(worded(MarkDatabase::noDefaultPath()));
    }
    Session s;
    MarkDatabase::Options options;
    options.write = writing;
    options.registers = ProtectedFiles({path});
    options.leaveNothing = true;
    options.checkWhole = !writing;
    s.db = std::make_unique<MarkDatabase>(dbPath, options);
    if (!s.db->problem().isEmpty()) {
        if (writing || s.db->access() == MarkDatabase::Access::Unavailable)
            throw std::runtime_error(worded(s.db->problem()));
        // The database's name is the user's and may hold anything: nothing of it reaches the terminal raw.
        std::cerr << "mrv-tool: " << terminalText(worded(s.db->problem())) << "\n";
    }
    const QString location = QFileInfo(pathFrom(path)).canonicalFilePath();
    s.marks =
        std::make_unique<RegisterMarks>(*s.db, s.db->registerFor(reg.contentId(), location), reg.fileOrder());
    if (!writing && !s.marks->loadError().isEmpty())
        throw std::runtime_error(worded(s.marks->loadError()));
    return s;
}

// Each field brings its TAB in front, so the caller must already have written the first column, as
// in "conflict" or a position.
std::string keyFields(const MarkKey& key) {
    std::string fields;
    for (const QString* f : {&key.book, &key.page, &key.line, &key.surname, &key.givenNames}) {
        // Appended piece by piece: g++ 12 at -O3 warns, wrongly, of an overlap in "\t" + text.
        fields += '\t';
        fields += escapeField(*f);
    }
    return fields;
}

std::string markLine(const std::string& position, const MarkKey& key, const std::optional<Mark>& mark) {
    std::string line = position;
    line += keyFields(key);
    line += mark && mark->star ? "\t*" : "\t-";
    line += '\t';
    line += escapeField(statusWord(mark ? mark->status : MarkStatus::None));
    line += '\t';
    line += escapeField(mark ? mark->note : QString());
    line += '\n';
    return line;
}

// The records a choice names, as ordinals.
std::vector<std::uint32_t> chosenRecords(ToolContext& c, const RecordChoice& r) {
    const RecordList& records = c.browser.records();
    if (r.position) {
        if (*r.position >= static_cast<int>(records.size()))
            throw UsageError{"--position " + std::to_string(*r.position) + " is beyond the last record"};
        return {records[static_cast<std::size_t>(*r.position)]->Ordinal};
    }
    std::vector<std::uint32_t> ordinals;
    for (PDeathRecord rec : c.browser.currentRegister().fileOrder())
        if (atLine(RegisterMarks::keyOf(*rec), r))
            ordinals.push_back(rec->Ordinal);
    return ordinals;
}

// A reader reads the database as it lies when no other program has it open: what it read is whole only if
// nobody wrote to it meanwhile.
void checkUnchanged(const Session& s) {
    if (!s.db->unchangedSinceOpened())
        throw std::runtime_error("The marks database " + s.db->path().toStdString() +
                                 " changed while it was read; run the command again.");
}

void failOn(const MarkWrite& w) {
    if (w.outcome == MarkWrite::Outcome::Failed)
        throw std::runtime_error(worded(w.error));
}

} // namespace

std::vector<std::string> marksOptions(std::initializer_list<const char*> own) {
    std::vector<std::string> options{"db"};
    options.insert(options.end(), own.begin(), own.end());
    return options;
}

// The filter is built for its exceptions alone and then dropped.
void checkMarksList(const Arguments& a) { filterFrom(a); }

void listMarks(ToolContext& c) {
    const Session s = openMarks(c, Use::Read);
    const MarkFilter filter = filterFrom(c.args);
    for (std::uint32_t o : s.marks->list(c.browser.records(), filter)) {
        const std::optional<Mark> mark = s.marks->markOf(o);
        c.out.write(markLine(std::to_string(c.browser.positionOf(o)),
                             RegisterMarks::keyOf(*c.browser.currentRegister().fileOrder()[o]), mark));
    }
    for (const Mark& m : s.marks->movedOrChanged(filter))
        c.out.write(markLine("moved or changed", m.key, m));
    checkUnchanged(s);
}

void checkMarksSet(const Arguments& a) {
    recordChoice(a);
    if (!a.has("star") && !a.has("status") && !a.has("note"))
        throw UsageError{"marks set needs --star, --status or --note"};
    yesNo(a, "star");
    status(a);
}

void setMark(ToolContext& c) {
    const RecordChoice choice = recordChoice(c.args);
    const std::vector<std::uint32_t> records = chosenRecords(c, choice);
    if (records.empty())
        throw UsageError{"no record has " + where(choice)};
    const RecordList& fileOrder = c.browser.currentRegister().fileOrder();
    const MarkKey key = RegisterMarks::keyOf(*fileOrder[records.front()]);
    for (std::uint32_t o : records)
        if (RegisterMarks::keyOf(*fileOrder[o]) != key) {
            std::string positions;
            for (std::uint32_t p : records)
                positions += (positions.empty() ? "" : ", ") + std::to_string(c.browser.positionOf(p));
            throw UsageError{std::to_string(records.size()) + " records have " + where(choice) +
                             " (positions " + positions + "); choose one with --position"};
        }
    Session s = openMarks(c, Use::Change);
    const std::optional<QString> note =
        c.args.has("note") ? std::optional(fromUtf8(*c.args.get("note"))) : std::nullopt;
    failOn(s.marks->change(records.front(), {yesNo(c.args, "star"), status(c.args), note, std::nullopt}));
    if (const int sharing = s.marks->sharingRecords(records.front()); sharing > 1)
        std::cerr << "mrv-tool: " << sharing
                  << " records have this book, page, line and names; the mark is on each of them\n";
    c.out.write(markLine(std::to_string(c.browser.positionOf(records.front())), key,
                         s.marks->markOf(records.front())));
}

void checkMarksClear(const Arguments& a) { recordChoice(a); }

void clearMarks(ToolContext& c) {
    const RecordChoice choice = recordChoice(c.args);
    const std::vector<std::uint32_t> records = chosenRecords(c, choice); // checks --position first
    Session s = openMarks(c, Use::Change);
    int cleared = 0;
    if (choice.position) {
        cleared = s.marks->markOf(records.front()) ? 1 : 0;
        failOn(s.marks->clear(records.front()));
    } else {
        // Every mark at that line, those of its records and those moved or changed.
        std::vector<MarkKey> there;
        s.marks->forEachMark(c.browser.currentRegister().fileOrder(), [&](const Mark& m) {
            if (atLine(m.key, choice))
                there.push_back(m.key);
            return true;
        });
        for (const MarkKey& key : there) {
            failOn(s.marks->clear(key));
            ++cleared;
        }
    }
    c.out.write("cleared\t" + std::to_string(cleared) + "\n");
}

void exportMarks(ToolContext& c) {
    const Session s = openMarks(c, Use::Read);
    const RecordList& order = c.browser.records();
    // Protected as the record export protects its fields (the key fields' apostrophes come off again on
    // reading, so that the file still finds its records).
    const CsvWriter::Formulas formulas =
        c.args.has("protect-formulas") ? CsvWriter::Formulas::Protected : CsvWriter::Formulas::AsTheyAre;
    if (const std::optional<std::string> out = c.args.get("out")) {
        ProtectedFiles protectedFiles({c.browser.filePath()});
        const QByteArray db = QFile::encodeName(s.db->path());
        protectedFiles.addMarksDatabase(db.toStdString());
        // Written as the marks are read; a database written meanwhile leaves no file.
        const SaveWriter write = marksCsvWriter(*s.marks, order, formulas);
        const SaveResult saved = saveFile(pathFrom(*out), protectedFiles, [&](QIODevice& device) {
            return write(device) && s.db->unchangedSinceOpened();
        });
        checkUnchanged(s);
        if (saved.status == SaveResult::Status::Protected) {
            const char* const what[] = {"the register", "the marks database", "a file of the marks database"};
            throw std::runtime_error("cannot write " + *out + ": that file is " +
                                     what[static_cast<int>(saved.protectedKind)] +
                                     ", which is never written");
        }
        if (!saved.ok())
            throw std::runtime_error("cannot write " + *out + ": " + saved.reason.toStdString());
        return;
    }
    c.out.write(marksCsvHeader());
    s.marks->forEachMark(order, [&](const Mark& m) {
        c.out.write(marksCsvLine(m, formulas));
        return true;
    });
    checkUnchanged(s);
}

namespace {

MergePreference preference(const Arguments& a) {
    const std::string prefer = a.get("prefer").value_or("mine");
    if (prefer != "mine" && prefer != "theirs")
        throw UsageError{"--prefer must be mine or theirs"};
    return prefer == "mine" ? MergePreference::Mine : MergePreference::Theirs;
}

} // namespace

void checkMarksImport(const Arguments& a) { preference(a); }

namespace {

// Lines of a report kept until it can be printed: in memory while they are few, then in a temporary
// file, so that a file of a million conflicts takes no more memory than a few.
class SpooledLines {
public:
    void add(const std::string& line) {
        m_lines += line;
        if (m_lines.size() > MemoryBytes)
            spill();
    }
    void writeTo(StdoutWriter& out) {
        if (m_file) {
            spill();
            m_file->seek(0);
            for (QByteArray block; !(block = m_file->read(1 << 16)).isEmpty();)
                out.write(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
        }
        out.write(m_lines);
        m_lines.clear();
    }

private:
    static constexpr std::size_t MemoryBytes = 1 << 20;
    void spill() {
        if (!m_file) {
            m_file = std::make_unique<QTemporaryFile>();
            if (!m_file->open())
                throw std::runtime_error("cannot keep the import's report: " +
                                         m_file->errorString().toStdString());
        }
        if (m_file->write(m_lines.data(), static_cast<qint64>(m_lines.size())) !=
            static_cast<qint64>(m_lines.size()))
            throw std::runtime_error("cannot keep the import's report: " +
                                     m_file->errorString().toStdString());
        m_lines.clear();
    }

    std::string m_lines;
    std::unique_ptr<QTemporaryFile> m_file;
};

[[noreturn]] void refuseMarkFile(const std::string& in, const std::vector<MarkFileProblem>& errors) {
    for (const MarkFileProblem& error : errors)
        // The file's name and the fields quoted from it may hold anything.
        std::cerr << "mrv-tool: " << terminalText(in) << ": "
                  << terminalText(messages::markFileProblem(error).plain()) << "\n";
    throw std::runtime_error("nothing was imported");
}

} // namespace

void importMarks(ToolContext& c) {
    const std::string in = c.args.require("in");
    const QString file = pathFrom(in);
    // A file with a line that cannot be read is refused before the database is opened.
    if (const MarkFileCheck check = checkMarkFile(file); !check.ok())
        refuseMarkFile(in, check.errors);
    Session s = openMarks(c, Use::Change);
    SpooledLines conflicts, unmatched;
    const MergeSink sink{
        [&](const MarkConflict& conflict) {
            conflicts.add("conflict" + keyFields(conflict.key) + "\t" + escapeField(conflict.field) + "\t" +
                          escapeField(conflict.mine) + "\t" + escapeField(conflict.theirs) +
                          (conflict.tookTheirs ? "\tkept theirs\n" : "\tkept mine\n"));
        },
        [&](const MarkKey& key, int) { unmatched.add("unmatched" + keyFields(key) + "\n"); }};
    const MergeReport report = importMarkFile(file, *s.marks, preference(c.args), sink);
    if (!report.lineErrors.empty())
        refuseMarkFile(in, report.lineErrors);
    if (!report.ok())
        throw std::runtime_error(worded(report.error));
    c.out.write("added\t" + std::to_string(report.added) + "\nupdated\t" + std::to_string(report.updated) +
                "\nunchanged\t" + std::to_string(report.unchanged) + "\n");
    conflicts.writeTo(c.out);
    unmatched.writeTo(c.out);
}
