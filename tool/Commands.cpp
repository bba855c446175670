#include "Commands.h"

#include "Collation.h"
#include "Controls.h"
#include "Criteria.h"
#include "CsvWriter.h"
#include "FieldEscape.h"
#include "Figures.h"
#include "GedcomFile.h"
#include "Messages.h"
#include "OrderedChunks.h"
#include "OutputBlock.h"
#include "PersonFinder.h"
#include "RecordTexts.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "RelatedFinder.h"
#include "TextScan.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <new>
#include <string>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Writes the record as `records` prints it, after `prefix`: its position, then its fields escaped. Out
// is standard output or a block of lines (room, then commit).
template <class Out>
void writeRecordLine(Out& out, std::size_t position, const TDeathRecord& rec, std::string_view prefix = {}) {
    const std::string_view bytes = rec.text();
    // The prefix, the position's digits, the fields and the line end.
    char* p = out.room(prefix.size() + 24 + recordRoom(bytes.size()) + 1);
    p = std::copy(prefix.begin(), prefix.end(), p);
    p = std::to_chars(p, p + 24, position).ptr;
    p = escapeFieldsInto(p, rec.fieldLengths(), bytes);
    *p++ = '\n';
    out.commit(p);
}

// Prints the message the last command showed, if any, and forgets it; true when there was one.
bool printMessage(ToolContext& c) {
    std::vector<RecordingView::Message>& messages = c.view.messages();
    if (messages.empty())
        return false;
    // Only the latest message is printed, but all are cleared. findDate depends on that: a message
    // left from one press would make the next press print it again instead of its hit.
    const RecordingView::Message& m = messages.back();
    c.out.write(std::string(m.kind == RegisterView::MessageKind::Error ? "error" : "info") + "\t" +
                escapeField(m.text) + "\n");
    messages.clear();
    return true;
}

// Accepts 0 up to the number of records less one, so an empty register refuses even 0. The upper
// bound is tested here because checkPosition runs before the number of records is known.
int position(const ToolContext& c) {
    const int p = parseCount(c.args.require("position"), "position");
    if (p >= static_cast<int>(c.browser.records().size()))
        throw UsageError{"--position " + std::to_string(p) + " is beyond the last record"};
    return p;
}

// Records a line is made of, each a few cache lines of bytes somewhere in the register: asked for a
// few lines ahead, so that printing them in another order than the file's does not wait for memory.
void prefetchRecord(PDeathRecord rec) {
    const char* p = reinterpret_cast<const char*>(rec);
    for (int line = 0; line < 4; ++line)
        __builtin_prefetch(p + 64 * line);
}

// Visits records from to to - 1 (recordOf(i) is the i-th), each asked for a few records ahead.
template <class RecordOf, class Visit>
void eachRecord(std::size_t from, std::size_t to, RecordOf recordOf, Visit visit) {
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = from; i < to; ++i) {
        if (i + Ahead < to)
            prefetchRecord(recordOf(i + Ahead));
        visit(i, *recordOf(i));
    }
}

// The lines of many items, made in chunks on every core and written in order: format(from, to, block)
// appends the lines of items from to to - 1 to the block.
template <class Format> void writeLines(StdoutWriter& out, std::size_t count, Format format) {
    writeInChunks<OutputBlock>(count, 8192, format,
                               [&out](std::size_t, std::size_t, const OutputBlock& block) {
                                   out.write(block.view());
                                   return true;
                               });
}
template <class Format> void writeLines(ToolContext& c, std::size_t count, Format format) {
    writeLines(c.out, count, format);
}

} // namespace

void printRecords(ToolContext& c) {
    const RecordList& records = c.browser.records();
    const auto recordAt = [&](std::size_t i) { return records[i]; };
    writeLines(c, records.size(), [&](std::size_t from, std::size_t to, OutputBlock& block) {
        eachRecord(from, to, recordAt,
                   [&](std::size_t i, const TDeathRecord& rec) { writeRecordLine(block, i, rec); });
    });
}

void printLists(ToolContext& c) {
    const std::pair<const char*, const char*> sections[] = {
        {"page", ctl::cbPage}, {"father", ctl::cbFather},   {"mother", ctl::cbMother},
        {"place", ctl::cbPOD}, {"interment", ctl::cbInter}, {"year", ctl::cbYear}};
    for (const auto& [title, box] : sections) {
        c.out.write(std::string("# ") + title + "\n");
        // A box without a list prints just its heading; the loop tests the pointer before each
        // use.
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
        // The target is the position the letter leads to; a negative one means there is none and
        // prints as "-".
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
    // Without --presses the button is pressed once; with 0 nothing is pressed and nothing is
    // printed.
    const int presses = c.args.has("presses") ? parseCount(*c.args.get("presses"), "presses") : 1;
    c.view.typeBoxText(ctl::cbMonth, fromUtf8(c.args.require("month")));
    c.view.typeBoxText(ctl::cbDay, fromUtf8(c.args.require("day")));
    c.view.typeBoxText(ctl::cbYear, fromUtf8(c.args.require("year")));
    // Each press's line is written as it comes; nothing of earlier presses is kept.
    for (int p = 0; p < presses; ++p) {
        c.browser.btnDeathDateClick();
        // A press gives exactly one line: the message if it showed one, otherwise the position
        // reached and the button's caption after the press.
        if (!printMessage(c))
            c.out.write("hit\t" + std::to_string(c.browser.curIndex()) + "\t" +
                        escapeField(c.view.buttonCaption(ctl::btnDeathDate)) + "\n");
    }
}

// The text itself is compared, so "01" is refused although it is a number.
void checkGo(const Arguments& a) {
    const std::string book = a.require("book");
    if (book != "1" && book != "2")
        throw UsageError{"--book must be 1 or 2"};
}

void go(ToolContext& c) {
    // checkGo lets only "1" and "2" through, so anything but "1" is book 2 here. The view counts
    // the books from 0.
    c.view.setBookIndex(c.args.require("book") == "1" ? 0 : 1);
    c.view.typeBoxText(ctl::cbPage, fromUtf8(c.args.require("page")));
    c.browser.btnGoClick();
    if (!printMessage(c))
        c.out.write("hit\t" + std::to_string(c.browser.curIndex()) + "\n");
}

namespace {

// Ties a word of --box to the box that takes the text and the browser method that searches it. A
// further box needs a row in FindBoxes and its word in the message of findBox.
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

// Called only for its exception; find looks the row up again.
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
    // The positions are copied out because the finder, which holds the matches, ends with this
    // function.
    std::vector<int> positions;
    for (const PersonFinder::Match& m : finder.matches())
        positions.push_back(m.position);
    return positions;
}

} // namespace

void search(ToolContext& c) {
    const RecordList& records = c.browser.records();
    const std::vector<int> positions = matchingPositions(c);
    const auto recordAt = [&](std::size_t i) { return records[static_cast<std::size_t>(positions[i])]; };
    writeLines(c, positions.size(), [&](std::size_t from, std::size_t to, OutputBlock& block) {
        eachRecord(from, to, recordAt, [&](std::size_t i, const TDeathRecord& rec) {
            writeRecordLine(block, static_cast<std::size_t>(positions[i]), rec);
        });
    });
}

namespace {

// The CSV export of `count` records, recordAt(i) the i-th.
template <class RecordAt>
void writeCsv(const Arguments& a, StdoutWriter& out, std::size_t count, RecordAt recordAt) {
    const CsvWriter::Formulas formulas =
        a.has("protect-formulas") ? CsvWriter::Formulas::Protected : CsvWriter::Formulas::AsTheyAre;
    CsvWriter(
        [&out](std::string_view line) {
            out.write(line);
            return true;
        },
        formulas)
        .header();
    writeLines(out, count, [&](std::size_t from, std::size_t to, OutputBlock& block) {
        CsvWriter csv(
            [&block](std::string_view line) {
                block.write(line);
                return true;
            },
            formulas);
        eachRecord(from, to, recordAt,
                   [&](std::size_t, const TDeathRecord& rec) { csv.record(rec.fields()); });
    });
}

void writeGedcomOf(const Arguments& a, StdoutWriter& out, const RecordList& records) {
    // Dated as checkGedcom found it could be.
    const gedcom::ExportInfo info =
        *gedcom::exportInfo(QString::fromStdString(a.get("file").value_or("Obitra.mrv")));
    gedcom::writeGedcom(records, info, [&out](std::string_view line) {
        out.write(line);
        return true;
    });
}

} // namespace

void exportCsv(ToolContext& c) {
    const RecordList& records = c.browser.records();
    const bool some = hasCriteria(c.args);
    const std::vector<int> positions = some ? matchingPositions(c) : std::vector<int>();
    writeCsv(c.args, c.out, some ? positions.size() : records.size(), [&](std::size_t i) {
        return some ? records[static_cast<std::size_t>(positions[i])] : records[i];
    });
}

void exportGedcom(ToolContext& c) {
    const RecordList& all = c.browser.records();
    RecordList matches;
    if (hasCriteria(c.args))
        for (int p : matchingPositions(c))
            matches.push_back(all[static_cast<std::size_t>(p)]);
    writeGedcomOf(c.args, c.out, hasCriteria(c.args) ? matches : all);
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
    for (RelatedKind kind : RelatedKinds) {
        const std::string prefix = std::string(relatedKindName(kind)) + "\t";
        for (int at : found.group(kind))
            writeRecordLine(c.out, static_cast<std::size_t>(at), *records[static_cast<std::size_t>(at)],
                            prefix);
    }
}

namespace {

// checkStats calls this for its exception, printStats for the value, so both accept the same
// words.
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

namespace {

// The counts of the records, given in file order (groups are labelled by the form met first).
void writeStats(const Arguments& a, StdoutWriter& out, const RecordList& records) {
    const figures::Kind kind = statsKind(a);
    const figures::Table table = figures::count(kind, records, figures::Detail::CountsOnly);
    for (const figures::Row& row : table.rows) {
        // The label, its count and, for months, the mark: written in place.
        char* p = out.room(row.label.size() * MaxEscapedByteLength + 28);
        p = escapeBytesInto(p, row.label);
        *p++ = '\t';
        p = std::to_chars(p, p + 20, row.count).ptr;
        if (kind == figures::Kind::YearMonth) {
            *p++ = '\t';
            if (row.flagged)
                *p++ = '*';
        }
        *p++ = '\n';
        out.commit(p);
    }
}

} // namespace

void printStats(ToolContext& c) {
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
    writeStats(c.args, c.out, records);
}

TextSearch fromMatchingLines(std::string_view command, const Arguments& a, StdoutWriter& out,
                             const std::string& path, const std::string& locale) {
    // search, export and gedcom give their records in file order, stats counts in it whatever the order.
    const bool inFileOrder = !a.has("order");
    const bool search = command == "search";
    const bool csv = command == "export";
    const bool gedcom = command == "gedcom";
    const bool stats = command == "stats";
    if (!(stats || (inFileOrder && (search || csv || gedcom))) || !hasCriteria(a))
        return {};
    const PersonIndex::Prepared criteria = PersonIndex::prepare(criteriaFrom(a)); // checked already
    if (!textscan::canSearch(criteria))
        return {};
    textscan::Found found;
    try {
        RegisterReadOptions reading;
        reading.interactive = false;
        RegisterReadResult read = readRegisterFile(path, reading);
        if (!read.text)
            return {true, read.failure};
        const Collation collation(QString::fromStdString(locale));
        const RegisterText& text = *read.text;
        found = textscan::search(text.view(), criteria, collation,
                                 [&text](std::size_t from, std::size_t to) { text.discard(from, to); });
        // Records made from a file that another program cut short or rewrote meanwhile are not the
        // register's.
        if (!read.text->intact())
            return {true, RegisterReadResult::Failure::Changed};
    } catch (const std::bad_alloc&) {
        return {true, RegisterReadResult::Failure::OutOfMemory};
    }
    const RecordList& records = found.records;
    const auto recordAt = [&records](std::size_t i) { return records[i]; };
    if (search)
        writeLines(out, records.size(), [&](std::size_t from, std::size_t to, OutputBlock& block) {
            eachRecord(from, to, recordAt, [&](std::size_t i, const TDeathRecord& rec) {
                writeRecordLine(block, found.ordinals[i], rec);
            });
        });
    else if (csv)
        writeCsv(a, out, records.size(), recordAt);
    else if (gedcom)
        writeGedcomOf(a, out, records);
    else
        writeStats(a, out, records);
    return {true};
}
