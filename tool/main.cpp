// mrv-tool: reads a register with the viewer's own code and prints what the viewer would hold
// or show, so that imports, orders and searches can be checked from a shell.
#include "ClipboardText.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "SortKeys.h"
#include "ToolOutput.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const Usage =
    "usage: mrv-tool SUBCOMMAND [--file PATH] [--order K1[,K2...]] [--locale NAME] [options]\n"
    "subcommands:\n"
    "  records                      every record, TAB-separated fields\n"
    "  lists                        the search boxes' lists\n"
    "  caption                      the window caption after start-up\n"
    "  letters                      the letter bar's targets in name order\n"
    "  find-date --month M --day D --year Y [--presses N]\n"
    "  go --book B --page P\n"
    "  find --box father|mother|place|interment --text T\n"
    "  copy --position P            the clipboard text of a record\n"
    "order keys: name death page father mother place interment\n";

struct UsageError {
    std::string message;
};

struct Arguments {
    std::string command;
    std::map<std::string, std::string> options;

    std::optional<std::string> get(const std::string& name) const {
        const auto it = options.find(name);
        return it == options.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::string require(const std::string& name) const {
        auto v = get(name);
        if (!v)
            throw UsageError{"missing option --" + name};
        return *v;
    }
};

Arguments parse(int argc, char** argv) {
    static const std::map<std::string, std::vector<std::string>> allowed = {
        {"records", {}},
        {"lists", {}},
        {"caption", {}},
        {"letters", {}},
        {"find-date", {"month", "day", "year", "presses"}},
        {"go", {"book", "page"}},
        {"find", {"box", "text"}},
        {"copy", {"position"}},
    };
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--", 0) == 0 && a.size() > 2) {
            std::string name = a.substr(2);
            std::string value;
            if (const auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.erase(eq);
            } else {
                if (i + 1 >= argc)
                    throw UsageError{"option --" + name + " needs a value"};
                value = argv[++i]; // a value may itself begin with "-"
            }
            if (args.options.count(name))
                throw UsageError{"option --" + name + " given twice"};
            args.options[name] = value;
        } else if (args.command.empty()) {
            args.command = a;
        } else {
            throw UsageError{"unexpected argument " + a};
        }
    }
    if (args.command.empty())
        throw UsageError{"no subcommand"};
    const auto cmd = allowed.find(args.command);
    if (cmd == allowed.end())
        throw UsageError{"unknown subcommand " + args.command};
    for (const auto& [name, value] : args.options) {
        if (name == "file" || name == "order" || name == "locale")
            continue;
        bool ok = false;
        for (const std::string& n : cmd->second)
            ok = ok || n == name;
        if (!ok)
            throw UsageError{"unknown option --" + name + " for " + args.command};
    }
    return args;
}

std::vector<int> parseOrder(const std::string& keyList) {
    static const std::map<std::string, int> keys = {{"name", TabName},       {"death", TabDeath},
                                                    {"page", TabPage},       {"father", TabFather},
                                                    {"mother", TabMother},   {"place", TabPlace},
                                                    {"interment", TabInterment}};
    std::vector<int> tabs;
    std::size_t start = 0;
    while (start <= keyList.size()) {
        const std::size_t comma = keyList.find(',', start);
        const std::string key = keyList.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto it = keys.find(key);
        if (it == keys.end())
            throw UsageError{"unknown order key '" + key + "'"};
        tabs.push_back(it->second);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return tabs;
}

int parseNumber(const std::string& text, const std::string& option) {
    try {
        std::size_t used = 0;
        const long v = std::stol(text, &used);
        if (used != text.size() || v < 0 || v > 1000000000)
            throw std::invalid_argument(text);
        return static_cast<int>(v);
    } catch (const std::exception&) {
        throw UsageError{"--" + option + " needs a whole number, not '" + text + "'"};
    }
}

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A command-line text typed into a box; the window turns it into the register's bytes itself.
QString asBoxText(const std::string& utf8) { return fromUtf8(utf8); }

const QStringList EnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

void out(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

// ---- subcommands -------------------------------------------------------------------------

void printRecords(const RegisterBrowser& b) {
    const RecordList& records = b.records();
    std::string line;
    for (std::size_t i = 0; i < records.size(); ++i) {
        line = std::to_string(i);
        for (std::string_view f : records[i]->fields()) {
            line += '\t';
            line += EscapeBytes(f);
        }
        line += '\n';
        out(line);
    }
}

void printLists(const RecordingView& v) {
    const std::pair<const char*, const char*> sections[] = {{"page", "cbPage"},   {"father", "cbFather"},
                                                            {"mother", "cbMother"}, {"place", "cbPOD"},
                                                            {"interment", "cbInter"}, {"year", "cbYear"}};
    for (const auto& [title, box] : sections) {
        out(std::string("# ") + title + "\n");
        const QStringList& items = v.box(box).items;
        // The year box starts with its "Any" item, which is no year of the register.
        for (qsizetype i = std::string(box) == "cbYear" ? 1 : 0; i < items.size(); ++i)
            out(EscapeField(items[i]) + "\n");
    }
}

void printLetters(const RegisterBrowser& b) {
    for (int i = 0; i < RegisterBrowser::LetterCount; ++i) {
        const int t = b.letterTargets()[static_cast<std::size_t>(i)];
        out(std::string(1, static_cast<char>('A' + i)) + "\t" + (t < 0 ? std::string("-") : std::to_string(t)) +
            "\n");
    }
}

// Prints the message the last command showed, if any; true when there was one.
bool printMessage(RecordingView& v, std::size_t before) {
    if (v.messages().size() == before)
        return false;
    const RecordingView::Message& m = v.messages().back();
    out(std::string(m.kind == RegisterView::MessageKind::Error ? "error" : "info") + "\t" + EscapeField(m.text) +
        "\n");
    return true;
}

void findDate(RegisterBrowser& b, RecordingView& v, const Arguments& a) {
    const QString month = asBoxText(a.require("month"));
    const int presses = a.get("presses") ? parseNumber(*a.get("presses"), "presses") : 1;
    v.typeBoxText("cbMonth", month);
    v.typeBoxText("cbDay", asBoxText(a.require("day")));
    v.typeBoxText("cbYear", asBoxText(a.require("year")));
    for (int p = 0; p < presses; ++p) {
        const std::size_t before = v.messages().size();
        b.btnDeathDateClick();
        if (!printMessage(v, before))
            out("hit\t" + std::to_string(b.curIndex()) + "\t" + EscapeField(v.buttonCaption("btnDeathDate")) + "\n");
    }
}

void go(RegisterBrowser& b, RecordingView& v, const Arguments& a) {
    const std::string book = a.require("book");
    if (book != "1" && book != "2")
        throw UsageError{"--book must be 1 or 2"};
    v.setBookIndex(book == "1" ? 0 : 1);
    v.typeBoxText("cbPage", asBoxText(a.require("page")));
    const std::size_t before = v.messages().size();
    b.btnGoClick();
    if (!printMessage(v, before))
        out("hit\t" + std::to_string(b.curIndex()) + "\n");
}

void find(RegisterBrowser& b, RecordingView& v, const Arguments& a) {
    const std::string box = a.require("box");
    const QString text = asBoxText(a.require("text"));
    // No record is shown before the find, so a shown record is its hit.
    if (box == "father") {
        v.typeBoxText("cbFather", text);
        b.btnFatherClick();
    } else if (box == "mother") {
        v.typeBoxText("cbMother", text);
        b.btnMotherClick();
    } else if (box == "place") {
        v.typeBoxText("cbPOD", text);
        b.btnFindPODClick();
    } else if (box == "interment") {
        v.typeBoxText("cbInter", text);
        b.btnFindInterClick();
    } else {
        throw UsageError{"--box must be father, mother, place or interment"};
    }
    out(b.curRecord() ? "hit\t" + std::to_string(b.curIndex()) + "\n" : std::string("none\n"));
}

void copy(RegisterBrowser& b, const Arguments& a) {
    const int position = parseNumber(a.require("position"), "position");
    if (position >= static_cast<int>(b.records().size()))
        throw UsageError{"--position " + std::to_string(position) + " is beyond the last record"};
    b.ShowPosition(position);
    const QByteArray text = ClipboardText(b.shownTexts()).toUtf8();
    out(std::string(text.constData(), static_cast<std::size_t>(text.size())));
}

int run(int argc, char** argv) {
    const Arguments a = parse(argc, argv);
    const std::vector<int> order = a.get("order") ? parseOrder(*a.get("order")) : std::vector<int>{};
    if (a.command == "find-date") {
        a.require("month");
        a.require("day");
        a.require("year");
    }

    RegisterBrowser::Options options;
    options.fileName = a.get("file") ? fromUtf8(*a.get("file")) : QStringLiteral("Obitra.mrv");
    options.localeName = a.get("locale") ? fromUtf8(*a.get("locale")) : QString();
    options.monthNames = EnglishMonths;
    RecordingView view;
    RegisterBrowser browser(view, options);
    browser.FormCreate();
    if (!view.messages().empty()) {
        std::cerr << view.messages().front().text.toStdString() << "\n";
        return 1;
    }
    view.messages().clear();

    if (a.command == "caption") {
        out(EscapeField(browser.caption()) + "\n");
        return 0;
    }
    if (a.command == "lists") {
        printLists(view);
        return 0;
    }
    if (a.command == "letters") {
        browser.FormShow(); // the letter bar is built from file order sorted by name
        printLetters(browser);
        return 0;
    }
    for (int tab : order)
        browser.SortBy(tab);
    if (a.command == "records")
        printRecords(browser);
    else if (a.command == "find-date")
        findDate(browser, view, a);
    else if (a.command == "go")
        go(browser, view, a);
    else if (a.command == "find")
        find(browser, view, a);
    else if (a.command == "copy")
        copy(browser, a);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const int rc = run(argc, argv);
        // Everything is printed; ending here spares freeing a large register piece by piece.
        std::fflush(stdout);
        std::_Exit(rc);
    } catch (const UsageError& e) {
        std::cerr << "mrv-tool: " << e.message << "\n" << Usage;
        return 2;
    }
}
