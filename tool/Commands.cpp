#include "Commands.h"

#include "Controls.h"
#include "Criteria.h"
#include "CsvWriter.h"
#include "FieldEscape.h"
#include "Figures.h"
#include "GedcomFile.h"
#include "Messages.h"
#include "PersonFinder.h"
#include "RecordTexts.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "RelatedFinder.h"

#include <QString>

#include <algorithm>
#include <string>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string recordLine(std::size_t position, const TDeathRecord& rec) {
    std::string line = std::to_string(position);
    for (std::string_view f : rec.fields()) {
        line += '\t';
        line += escapeBytes(f);
    }
    line += '\n';
    return line;
}

// Prints the message the last command showed, if any, and forgets it; true when there was one.
bool printMessage(ToolContext& c) {
    std::vector<RecordingView::Message>& messages = c.view.messages();
    if (messages.empty())
        return false;
    const RecordingView::Message& m = messages.back();
    c.out.write(std::string(m.kind == RegisterView::MessageKind::Error ? "error" : "info") + "\t" +
                escapeField(m.text) + "\n");
    messages.clear();
    return true;
}

int position(const ToolContext& c) {
    const int p = parseCount(c.args.require("position"), "position");
    if (p >= static_cast<int>(c.browser.records().size()))
        throw UsageError{"--position " + std::to_string(p) + " is beyond the last record"};
    return p;
}

} // namespace

void printRecords(ToolContext& c) {
    const RecordList& records = c.browser.records();
    for (std::size_t i = 0; i < records.size(); ++i)
        c.out.write(recordLine(i, *records[i]));
}

void printLists(ToolContext& c) {
    const std::pair<const char*, const char*> sections[] = {
        {"page", ctl::cbPage}, {"father", ctl::cbFather},   {"mother", ctl::cbMother},
        {"place", ctl::cbPOD}, {"interment", ctl::cbInter}, {"year", ctl::cbYear}};
    for (const auto& [title, box] : sections) {
        c.out.write(std::string("# ") + title + "\n");
        const BoxItemsPtr& items = c.view.box(box).list;
        // The year box starts with its "Any" item, which is no year of the register.
        for (int i = std::string(box) == ctl::cbYear ? 1 : 0; items && i < items->count(); ++i)
            c.out.write(escapeField(items->text(i)) + "\n");
    }
}

void printCaption(ToolContext& c) { c.out.write(escapeField(c.browser.caption()) + "\n"); }

void printLetters(ToolContext& c) {
    c.browser.FormShow(); // the letter bar is built from file order sorted by name
    for (int i = 0; i < RegisterBrowser::LetterCount; ++i) {
        const int t = c.browser.letterTargets()[static_cast<std::size_t>(i)];
        c.out.write(std::string(1, static_cast<char>('A' + i)) + "\t" +
                    (t < 0 ? std::string("-") : std::to_string(t)) + "\n");
    }
}

void checkFindDate(const Arguments& a) {
    if (a.has("presses"))
        parseCount(*a.get("presses"), "presses");
}

void findDate(ToolContext& c) {
    const int presses = c.args.has("presses") ? parseCount(*c.args.get("presses"), "presses") : 1;
    c.view.typeBoxText(ctl::cbMonth, fromUtf8(c.args.require("month")));
    c.view.typeBoxText(ctl::cbDay, fromUtf8(c.args.require("day")));
    c.view.typeBoxText(ctl::cbYear, fromUtf8(c.args.require("year")));
    // Each press's line is written as it comes; nothing of earlier presses is kept.
    for (int p = 0; p < presses; ++p) {
        c.browser.btnDeathDateClick();
        if (!printMessage(c))
            c.out.write("hit\t" + std::to_string(c.browser.curIndex()) + "\t" +
                        escapeField(c.view.buttonCaption(ctl::btnDeathDate)) + "\n");
    }
}

void checkGo(const Arguments& a) {
    const std::string book = a.require("book");
    if (book != "1" && book != "2")
        throw UsageError{"--book must be 1 or 2"};
}

void go(ToolContext& c) {
    c.view.setBookIndex(c.args.require("book") == "1" ? 0 : 1);
    c.view.typeBoxText(ctl::cbPage, fromUtf8(c.args.require("page")));
    c.browser.btnGoClick();
    if (!printMessage(c))
        c.out.write("hit\t" + std::to_string(c.browser.curIndex()) + "\n");
}

namespace {

struct FindBox {
    const char* option;
    const char* box;
    void (RegisterBrowser::*press)();
};
constexpr FindBox FindBoxes[] = {
    {"father", ctl::cbFather, &RegisterBrowser::btnFatherClick},
    {"mother", ctl::cbMother, &RegisterBrowser::btnMotherClick},
    {"place", ctl::cbPOD, &RegisterBrowser::btnFindPODClick},
    {"interment", ctl::cbInter, &RegisterBrowser::btnFindInterClick},
};

const FindBox& findBox(const Arguments& a) {
    const std::string box = a.require("box");
    for (const FindBox& f : FindBoxes)
        if (box == f.option)
            return f;
    throw UsageError{"--box must be father, mother, place or interment"};
}

} // namespace

void checkFind(const Arguments& a) { findBox(a); }

void find(ToolContext& c) {
    const FindBox& f = findBox(c.args);
    c.view.typeBoxText(f.box, fromUtf8(c.args.require("text")));
    (c.browser.*f.press)();
    // No record is shown before the find, so a shown record is its hit.
    c.out.write(c.browser.curRecord() ? "hit\t" + std::to_string(c.browser.curIndex()) + "\n"
                                      : std::string("none\n"));
}

void checkPosition(const Arguments& a) { parseCount(a.require("position"), "position"); }

void copy(ToolContext& c) {
    c.browser.showPosition(position(c));
    const QByteArray text = recordtexts::clipboardText(c.browser.shownTexts()).toUtf8();
    c.out.write(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void checkCriteria(const Arguments& a) { criteriaFrom(a); }

void checkOptionalCriteria(const Arguments& a) {
    if (hasCriteria(a))
        criteriaFrom(a);
}

namespace {

// The positions in the current order of the records that meet the criteria of the command line.
std::vector<int> matchingPositions(ToolContext& c) {
    PersonFinder finder(c.browser);
    finder.search(criteriaFrom(c.args)); // checked before the register was read
    std::vector<int> positions;
    for (const PersonFinder::Match& m : finder.matches())
        positions.push_back(m.position);
    return positions;
}

} // namespace

void search(ToolContext& c) {
    const RecordList& records = c.browser.records();
    for (int p : matchingPositions(c))
        c.out.write(recordLine(static_cast<std::size_t>(p), *records[static_cast<std::size_t>(p)]));
}

void exportCsv(ToolContext& c) {
    CsvWriter csv(
        [&c](std::string_view line) {
            c.out.write(line);
            return true;
        },
        c.args.has("protect-formulas") ? CsvWriter::Formulas::Protected : CsvWriter::Formulas::AsTheyAre);
    csv.header();
    const RecordList& records = c.browser.records();
    if (!hasCriteria(c.args)) {
        for (PDeathRecord rec : records)
            csv.record(rec->fields());
        return;
    }
    for (int p : matchingPositions(c))
        csv.record(records[static_cast<std::size_t>(p)]->fields());
}

void exportGedcom(ToolContext& c) {
    const RecordList& all = c.browser.records();
    RecordList matches;
    if (hasCriteria(c.args))
        for (int p : matchingPositions(c))
            matches.push_back(all[static_cast<std::size_t>(p)]);
    // Dated as checkGedcom found it could be.
    const gedcom::ExportInfo info =
        *gedcom::exportInfo(QString::fromStdString(c.args.get("file").value_or("Obitra.mrv")));
    gedcom::writeGedcom(hasCriteria(c.args) ? matches : all, info, [&c](std::string_view line) {
        c.out.write(line);
        return true;
    });
}

void checkGedcom(const Arguments& a) {
    checkOptionalCriteria(a);
    if (!gedcom::exportDate())
        throw UsageError{messages::badSourceDateEpoch().plain().toStdString()};
}

void cite(ToolContext& c) {
    const int p = position(c);
    c.out.write(
        escapeField(recordtexts::citationText(c.browser.records()[static_cast<std::size_t>(p)]->fields())) +
        "\n");
}

void related(ToolContext& c) {
    const int p = position(c);
    const RelatedFinder::Related found = RelatedFinder(c.browser).relatedAt(p);
    std::string born = "-";
    if (found.born)
        born = found.born->first == found.born->last
                   ? std::to_string(found.born->first)
                   : std::to_string(found.born->first) + "-" + std::to_string(found.born->last);
    c.out.write("born\t" + born + "\n");
    const RecordList& records = c.browser.records();
    for (RelatedKind kind : RelatedKinds)
        for (int at : found.group(kind))
            c.out.write(std::string(relatedKindName(kind)) + "\t" +
                        recordLine(static_cast<std::size_t>(at), *records[static_cast<std::size_t>(at)]));
}

namespace {

figures::Kind statsKind(const Arguments& a) {
    const std::string name = a.require("by");
    if (const std::optional<figures::Kind> kind = figures::parseKind(name))
        return *kind;
    throw UsageError{"--by must be year, month, year-month, age, cause, cause-group or place, not '" + name +
                     "'"};
}

} // namespace

void checkStats(const Arguments& a) {
    statsKind(a);
    checkOptionalCriteria(a);
}

void printStats(ToolContext& c) {
    const figures::Kind kind = statsKind(c.args);
    RecordList records;
    if (!hasCriteria(c.args)) {
        records = c.browser.currentRegister().fileOrder();
    } else {
        for (int p : matchingPositions(c))
            records.push_back(c.browser.records()[static_cast<std::size_t>(p)]);
        // Groups are labelled by the form met first in the file.
        std::sort(records.begin(), records.end(),
                  [](PDeathRecord a, PDeathRecord b) { return a->Ordinal < b->Ordinal; });
    }
    const figures::Table table = figures::count(kind, records);
    for (const figures::Row& row : table.rows) {
        std::string line = escapeBytes(row.label) + "\t" + std::to_string(row.count);
        if (kind == figures::Kind::YearMonth)
            line += row.flagged ? "\t*" : "\t";
        c.out.write(line + "\n");
    }
}
