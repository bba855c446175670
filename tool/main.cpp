// mrv-tool: reads a register with the viewer's own code and prints what the viewer would hold
// or show, so that imports, orders and searches can be checked from a shell.
#include "Arguments.h"
#include "Collation.h"
#include "Commands.h"
#include "Criteria.h"
#include "Messages.h"
#include "ProjectVersion.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "StdoutWriter.h"
#include "TerminalText.h"

#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every subcommand in one table: its options, which of them it needs, whether it works in the order
// --order gives, and what it does.
struct Subcommand {
    // Compared whole with what the user typed, so a subcommand of two words holds both with one
    // blank between, as in "marks list".
    const char* name;
    // usage() puts two blanks before it and a line end after it; a synopsis of several lines
    // brings the indentation of its later lines itself.
    const char* synopsis;
    // Names without the leading dashes. An option that is neither here nor in CommonOptions is a
    // usage error.
    std::vector<std::string> options;
    // Each name is passed to Arguments::require before the entry is returned. It must also stand
    // in options, or giving it would be refused as unknown.
    std::vector<std::string> required;
    // When false, run() still parses --order but sorts nothing by it.
    bool ordered;
    // Null when there is nothing more to check. It is called before the register is read, so
    // arguments it refuses cost no load.
    void (*check)(const Arguments&);
    // May be null only where withoutRegister is set, as for import: run() returns through that one
    // before it gets here.
    void (*run)(ToolContext&);
    // A subcommand that reads no register runs this instead.
    int (*withoutRegister)(const Arguments&, StdoutWriter&) = nullptr;
};

// Takes the subcommand's own options by value and appends the criteria names to that copy, so
// {"by"} becomes by followed by the criteria.
std::vector<std::string> withCriteria(std::vector<std::string> options) {
    for (const std::string& option : criteriaOptions())
        options.push_back(option);
    return options;
}

// The table is built on the first call and lives until the process ends, so the reference
// subcommandFor returns into it stays valid. Its order is also the order of the help text and of
// the actions named in error messages.
const std::vector<Subcommand>& subcommands() {
    static const std::vector<Subcommand> table = {
        {"records",
         "records                      every record, TAB-separated fields",
         {},
         {},
         true,
         nullptr,
         &printRecords},
        {"lists",
         "lists                        the search boxes' lists",
         {},
         {},
         false,
         nullptr,
         &printLists},
        {"caption",
         "caption                      the window caption after start-up",
         {},
         {},
         false,
         nullptr,
         &printCaption},
        {"letters",
         "letters                      the letter bar's targets in name order",
         {},
         {},
         false,
         nullptr,
         &printLetters},
        {"find-date",
         "find-date --month M --day D --year Y [--presses N]",
         {"month", "day", "year", "presses"},
         {"month", "day", "year"},
         true,
         &checkFindDate,
         &findDate},
        {"go", "go --book B --page P", {"book", "page"}, {"book", "page"}, true, &checkGo, &go},
        {"find",
         "find --box father|mother|place|interment --text T",
         {"box", "text"},
         {"box", "text"},
         true,
         &checkFind,
         &find},
        {"copy",
         "copy --position P            the clipboard text of a record",
         {"position"},
         {"position"},
         true,
         &checkPosition,
         &copy},
        {"search",
         "search CRITERIA              the records that meet the criteria",
         criteriaOptions(),
         {},
         true,
         &checkCriteria,
         &search},
        {"export",
         "export [CRITERIA] [--protect-formulas]\n"
         "                               the records (all, or those that meet the criteria) as CSV",
         withCriteria({"protect-formulas"}),
         {},
         true,
         &checkOptionalCriteria,
         &exportCsv},
        {"gedcom",
         "gedcom [CRITERIA]            the records (all, or those that meet the criteria) as a GEDCOM file",
         criteriaOptions(),
         {},
         true,
         &checkGedcom,
         &exportGedcom},
        {"cite",
         "cite --position P            the citation of a record",
         {"position"},
         {"position"},
         true,
         &checkPosition,
         &cite},
        {"related",
         "related --position P         a record's birth years and its related records, by kind",
         {"position"},
         {"position"},
         true,
         &checkPosition,
         &related},
        {"stats",
         "stats --by KIND [CRITERIA]   deaths counted by year, month, year-month, age, cause, cause-group or "
         "place",
         withCriteria({"by"}),
         {"by"},
         false,
         &checkStats,
         &printStats},
        {"publish",
         "publish --out DIR [CRITERIA] [--title TEXT] [--language en|es|de]\n"
         "                               the records (all, or those that meet the criteria) as a web site,\n"
         "                               its pages in English (the default), Spanish or German",
         withCriteria({"out", "title", "language"}),
         {"out"},
         false,
         &checkPublish,
         &publishSite},
        {"index",
         "index --by surname|interment|place|year [CRITERIA] [--pdf FILE [--paper a4|letter] [--title "
         "TEXT]]\n"
         "                               the printed index: one entry a line, by surname or under places or\n"
         "                               years; --pdf: set in two columns as a PDF file",
         withCriteria({"by", "pdf", "paper", "title"}),
         {"by"},
         false,
         &checkIndex,
         &printIndex},
        {"marks list",
         "marks list [MARKS]           the marked records, then the marks moved or changed",
         marksOptions({"star", "status", "note"}),
         {},
         true,
         &checkMarksList,
         &listMarks},
        {"marks set",
         "marks set RECORD [--star yes|no] [--status S] [--note TEXT]   mark a record",
         marksOptions({"position", "book", "page", "line", "star", "status", "note"}),
         {},
         true,
         &checkMarksSet,
         &setMark},
        {"marks clear",
         "marks clear RECORD           a record's mark; with --book --page --line, every mark there",
         marksOptions({"position", "book", "page", "line"}),
         {},
         true,
         &checkMarksClear,
         &clearMarks},
        {"marks export",
         "marks export [--out FILE] [--protect-formulas]   the register's marks as CSV",
         marksOptions({"out", "protect-formulas"}),
         {},
         true,
         nullptr,
         &exportMarks},
        {"marks import",
         "marks import --in FILE [--prefer mine|theirs]   merge a mark file",
         marksOptions({"in", "prefer"}),
         {"in"},
         false,
         &checkMarksImport,
         &importMarks},
        {"import",
         "import --in FILE [--profile P] [--delimiter C] [--encoding utf-8|windows-1252]\n"
         "           [--no-header] [--day-first] --out NEW.mrv\n"
         "                               a transcription (CSV, TSV, .ods, .xlsx, .xls) made a register,\n"
         "                               by the profile P or the one guessed; its problems on stderr\n"
         "  import --in FILE --guess [--delimiter C] [--encoding E] [--no-header] [--day-first]\n"
         "                               print the profile the import would guess",
         importOptions(),
         {"in"},
         false,
         nullptr,
         nullptr,
         &importTranscription},
    };
    return table;
}

// subcommandFor accepts these with each subcommand, used or not: stats takes --order although its
// entry is not ordered.
const char* const CommonOptions[] = {"file", "order", "locale"};

// Written to standard output for --help and to standard error after a usage error. The subcommand
// lines come from the table, so a new entry shows up by itself; the criteria, order keys and marks
// after them are plain text, to be kept in step by hand.
std::string usage() {
    std::string u =
        "usage: mrv-tool SUBCOMMAND [--file PATH] [--order K1[,K2...]] [--locale NAME] [options]\n"
        "       mrv-tool --help | --version\n"
        "subcommands:\n";
    for (const Subcommand& s : subcommands())
        u += std::string("  ") + s.synopsis + "\n";
    u += "criteria: [--surname TEXT [--match begins|exact|sounds|dm|pattern]] [--given TEXT]\n"
         "          [--parent TEXT] [--variants] [--place TEXT] [--interment TEXT] [--cause TEXT]\n"
         "          [--anywhere TEXT] [--from YEAR] [--to YEAR] [--age-from N] [--age-to N] [--sex f|m]\n"
         "          texts are trimmed; case and accents do not count; sounds: Soundex, dm: Daitch-Mokotoff;\n"
         "          begins, exact, pattern: letters and digits only (obrien finds O'Brien);\n"
         "          --variants: also abbreviations and nicknames in --given and --parent (william finds\n"
         "          Wm., Bill); --parent: its words in any order too; a year such as 18?? counts as\n"
         "          1800-1899 (--from 18?? is 1800, --to 18?? 1899); --age-from, --age-to: whole years at\n"
         "          death, 0 to 150\n"
         "order keys: name death page father mother place interment\n"
         "marks: [--db PATH] (default: the viewer's marks.sqlite in the user's data folder); RECORD: "
         "--position P\n"
         "       or --book B --page P --line L; S: none to-do confirmed not-mine; MARKS: [--star yes|no]\n"
         "       [--status S] [--note TEXT] (a part of the note)\n"
         "--protect-formulas: an apostrophe before every field a spreadsheet would run as a formula (one\n"
         "          beginning with =, +, @, TAB, CR, or - followed by anything but - or a blank)\n"
         "--file: the register (default Obitra.mrv); --locale: the collation locale (default: the user's)\n"
         "gedcom dates its header today, or on the day of SOURCE_DATE_EPOCH (seconds since 1970, UTC) when "
         "set;\n"
         "          any other value than a whole number of seconds from 0 to 253402300799 is a usage error\n";
    return u;
}

// Finds the entry for the words given and checks the option names against it, unknown ones first,
// then the required ones. When no entry fits, it throws a UsageError that says what is wrong with
// the words. Option values are left to the entry's check, which run() calls later.
const Subcommand& subcommandFor(const Arguments& a) {
    if (a.command.empty())
        throw UsageError{"no subcommand"};
    // The words marks and list become "marks list"; a lone records stays as it is.
    const std::string command = a.action.empty() ? a.command : a.command + " " + a.action;
    for (const Subcommand& s : subcommands()) {
        if (command != s.name)
            continue;
        // One unknown name is enough to refuse the command, so a misspelt option is reported
        // instead of being left out of the result unnoticed.
        for (const auto& [name, value] : a.options) {
            bool known = false;
            for (const char* common : CommonOptions)
                known = known || name == common;
            for (const std::string& option : s.options)
                known = known || name == option;
            if (!known)
                throw UsageError{"unknown option --" + name + " for " + command};
        }
        for (const std::string& option : s.required)
            a.require(option);
        return s;
    }
    // A second word after a subcommand of one word; a subcommand of two without its second.
    std::string actions;
    // Reached when no name matched. The loop tells three mistakes apart: "lists x" has a word too
    // many, "marks" or "marks x" has a missing or wrong action, and the rest are unknown
    // subcommands.
    for (const Subcommand& s : subcommands()) {
        // The first word alone is a full name, so the second cannot be an action: "lists x" gives
        // "unexpected argument x".
        if (!a.action.empty() && a.command == s.name)
            throw UsageError{"unexpected argument " + a.action};
        // The blank after the command keeps "mark" from matching "marks list". For "marks" the
        // prefix is 6 characters long, so substr(6) leaves "list"; in the end actions reads "list,
        // set, clear, export, import".
        if (std::string(s.name).rfind(a.command + " ", 0) == 0)
            actions += (actions.empty() ? "" : ", ") + std::string(s.name).substr(a.command.size() + 1);
    }
    // "marks" alone gives "marks needs one of: list, set, ..." and "marks x" gives "unknown action
    // x; marks takes one of: list, set, ...".
    if (!actions.empty())
        throw UsageError{(a.action.empty()
                              ? a.command + " needs one of: "
                              : "unknown action " + a.action + "; " + a.command + " takes one of: ") +
                         actions};
    throw UsageError{"unknown subcommand " + command};
}

// Handed to the browser as its month names; they stay English whatever --locale says.
const QStringList EnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// A message as the tool writes it: UTF-8, with the file name in it as the tool shows it on a terminal.
std::string withNameAsGiven(const UserMessage& message, const std::string& name) {
    std::string text;
    // Each inserted part is replaced by name whatever it holds, so the caller may leave it empty.
    // This suits only a message whose sole inserted text is the file name. The name is added as
    // bytes and does not pass through a QString.
    message.eachPart(
        [&](const QString& part, bool inserted) { text += inserted ? name : part.toStdString(); });
    return text;
}

// Says why the register could not be read; the exit code.
int cannotLoad(RegisterReadResult::Failure failure, const std::string& path) {
    // The path may hold any bytes, so both messages below use this form of it and not the path
    // itself.
    const std::string name = terminalText(path);
    // This failure gets a line with the tool's name in front; messages::of would put it as a
    // reason under "Cannot open file".
    if (failure == RegisterReadResult::Failure::OutOfMemory) {
        std::cerr << "mrv-tool: not enough memory to load " << name << "\n";
    } else {
        // The tool's line is the contract's alone: the window adds the system's reason under a file
        // that cannot be opened at all, the tool does not.
        const Notice cannotOpen{Notice::What::CannotOpenFile, {QString()}, failure};
        // A failure with words of its own, such as TooLarge or NotAFile, still brings its reason
        // along from messages::of.
        std::cerr << withNameAsGiven(messages::of(cannotOpen), name) << "\n";
    }
    return 1;
}

// Returns the exit code. The arguments are checked before the register is opened, and the browser
// is set up only if the search by matching lines did not already do the work. What was written may
// still sit in the buffer of out on return, so the caller must flush it.
int run(int argc, char** argv, StdoutWriter& out) {
    const Arguments a = parseArguments(argc, argv);
    // Answered before a subcommand is looked for, so --version and --help need none. If both are
    // set, the version alone is printed.
    if (a.version) {
        out.write("mrv-tool " MRV_VERSION "\n");
        return 0;
    }
    if (a.help) {
        out.write(usage());
        return 0;
    }
    const Subcommand& command = subcommandFor(a);
    // Leaves before --order, --locale and --file are looked at here; the function called gets the
    // arguments and decides the exit code itself.
    if (command.withoutRegister)
        return command.withoutRegister(a, out);
    // Done before the ordered flag is looked at, so --order goes through parseOrder even for a
    // subcommand that then sorts nothing.
    const std::vector<int> order = a.has("order") ? parseOrder(*a.get("order")) : std::vector<int>{};
    if (command.check)
        command.check(a);
    const std::string locale = a.get("locale").value_or("");
    // Only a locale that was given is checked; leaving --locale out is no mistake.
    if (a.has("locale") && !Collation::isKnownLocale(QString::fromStdString(locale)))
        throw UsageError{"unknown locale '" + locale + "'"};

    // The path is used as the bytes given, whatever their encoding; a pipe or a device is read as long
    // as it takes, as other command-line tools do.
    const std::string path = a.get("file").value_or("Obitra.mrv");
    // A text anywhere is looked for in the register's text, and only the lines that could hold it are
    // made records, where the command's output allows it.
    if (const TextSearch searched = fromMatchingLines(command.name, a, out, path, locale); searched.done)
        return searched.failure == RegisterReadResult::Failure::None ? 0 : cannotLoad(searched.failure, path);

    RegisterBrowser::Options options;
    options.filePath = path;
    options.reading.interactive = false;
    // fromStdString reads the bytes as UTF-8, so a path in another encoding may come out changed
    // here, while filePath keeps the exact bytes.
    options.fileName = QString::fromStdString(options.filePath);
    options.localeName = QString::fromStdString(locale);
    options.monthNames = EnglishMonths;
    // Declared before the browser that is built on it, and so destroyed after it.
    RecordingView view;
    RegisterBrowser browser(view, options);
    // The register is read here. The result says whether that worked, and the steps below count on
    // a loaded register.
    const RegisterBrowser::LoadResult loaded = browser.FormCreate();
    if (!loaded.ok())
        return cannotLoad(loaded.failure, options.filePath);
    // Drops the messages recorded during start-up, so that the subcommand does not take them for
    // answers to its own requests.
    view.messages().clear();

    // One sortBy call for each key, in the order parseOrder gives. Without --order the list is
    // empty and the records stay as FormCreate left them.
    if (command.ordered)
        for (int tab : order)
            browser.sortBy(tab);
    ToolContext context{a, browser, view, out};
    // Returns nothing, so a subcommand that fails has to throw; otherwise the exit code is 0.
    command.run(context);
    return 0;
}

} // namespace

// The exit code is 2 for a wrong command line and 1 when reading, writing or memory fails;
// otherwise it is what run() returned. Errors go to standard error, so they do not mix with the
// printed records.
int main(int argc, char** argv) {
    // A closed pipe is a failed write, reported like any other, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    StdoutWriter out;
    int rc = 0;
    try {
        rc = run(argc, argv, out);
        // Must come before _Exit, which runs no destructors and so would drop what is still
        // buffered. Inside the try block, a disk that fills up on these last bytes still ends in
        // WriteError and exit code 1.
        out.flush();
    } catch (const UsageError& e) {
        // The message quotes what was given, which may hold anything.
        std::cerr << "mrv-tool: " << terminalText(e.message) << "\n" << usage();
        return 2;
    } catch (const WriteError&) {
        std::cerr << "mrv-tool: cannot write the output\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "mrv-tool: not enough memory\n";
        return 1;
    } catch (const std::runtime_error& e) {
        // The exception's text may quote a path or other input, so it goes through terminalText as
        // a usage message does.
        std::cerr << "mrv-tool: " << terminalText(std::string_view(e.what())) << "\n";
        return 1;
    }
    // Everything is printed; ending here spares freeing a large register piece by piece.
    std::_Exit(rc);
}
