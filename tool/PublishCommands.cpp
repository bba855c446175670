/*
 * Carries out two commands that turn chosen records into something to read: a web site in a
 * folder, and a printed index as text or PDF. Each command has a check, which sees the arguments
 * alone and throws UsageError, and a worker that parses the same options again through the same
 * helpers, so both hold to one set of rules. Both workers take their records from
 * chosenInNameOrder, so the same criteria give a site and an index the same records in the same
 * order. A result that cannot be written becomes a runtime_error with the reason in it.
 */
#include "Commands.h"

#include "Cp1252.h"
#include "Criteria.h"
#include "FieldEscape.h"
#include "IndexPdf.h"
#include "Messages.h"
#include "PersonFinder.h"
#include "PrintedIndex.h"
#include "ProjectVersion.h"
#include "Publisher.h"
#include "RegisterBrowser.h"
#include "Translation.h"

#include <QDate>
#include <QFile>

#include <stdexcept>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The records the criteria of the command line choose (all without criteria), in name order: the order
// of `search --order name`.
RecordList chosenInNameOrder(ToolContext& c) {
    if (!hasCriteria(c.args))
        return c.browser.inNameOrder(c.browser.wholeRegister());
    // A match holds a position in the browser's current order, while recordSet takes ordinals, so
    // each position is looked up in records() first. That lookup holds only while the browser's
    // order is the one the finder searched.
    PersonFinder finder(c.browser);
    finder.search(criteriaFrom(c.args));
    std::vector<std::uint32_t> ordinals;
    for (const PersonFinder::Match& m : finder.matches())
        ordinals.push_back(c.browser.records()[static_cast<std::size_t>(m.position)]->Ordinal);
    return c.browser.inNameOrder(c.browser.recordSet(std::move(ordinals)));
}

printed_index::By indexKind(const Arguments& a) {
    const std::string name = a.require("by");
    if (const std::optional<printed_index::By> by = printed_index::parseBy(name))
        return *by;
    throw UsageError{"--by must be surname, interment, place or year, not '" + name + "'"};
}

// The language of a site's pages: --language, English without it. Everything else the tool says stays
// English.
Translation siteLanguage(const Arguments& a) {
    const std::string name = a.get("language").value_or("en");
    const QStringList languages = builtInLanguages();
    // The language the translation reports is compared with the built-in list, not the word typed,
    // so a name that resolves to some other language is refused. The test of t comes first because
    // language() needs a value.
    if (std::optional<Translation> t = Translation::of(QString::fromStdString(name));
        t && languages.contains(t->language()))
        return *t;
    throw UsageError{"--language must be " + languages.join(QLatin1Char('|')).toStdString() + ", not '" +
                     name + "'"};
}

// The window's caption, which titles a site unless --title does, in the site's language: with the
// register's years when it has any, as the caption the tool read gives them.
QString siteCaption(const RegisterBrowser& browser, const Translation& language) {
    // Whether the register has years is read off the caption: if it equals the caption without
    // years, there are none to show. Otherwise, years 1901 and 1950 end the title with "(1901 -
    // 1950)". A change to how the browser builds its caption must keep this comparison true.
    if (browser.caption() == messages::text(BrowserText::Caption, {}))
        return language.text("Messages", "Tolvane County Death Records - Brenholm");
    return language.text("Messages", "Tolvane County Death Records - Brenholm (%1 - %2)")
        .arg(browser.firstYear())
        .arg(browser.lastYear());
}

} // namespace

void checkPublish(const Arguments& a) {
    if (a.require("out").empty())
        throw UsageError{"--out needs a folder"};
    if (a.has("title") && a.get("title")->empty())
        throw UsageError{"--title needs a text"};
    // Called for its exception alone; the translation it returns is dropped here and made again in
    // publishSite.
    siteLanguage(a);
    checkOptionalCriteria(a);
}

void publishSite(ToolContext& c) {
    const RecordList records = chosenInNameOrder(c);

    publish::SiteOptions options;
    // Set before the title, since the caption used without --title is worded in this language.
    options.language = siteLanguage(c.args);
    options.title =
        c.args.has("title") ? fromUtf8(*c.args.get("title")) : siteCaption(c.browser, options.language);
    const std::string out = c.args.require("out");
    // The register read is never written over.
    const ProtectedFiles registers({c.browser.filePath()});
    // The folder's name is decoded as a file name, in the system's encoding for those, whereas
    // --title is read as UTF-8.
    const publish::PublishResult result =
        publish::publishSite(QFile::decodeName(QByteArray(out.data(), static_cast<qsizetype>(out.size()))),
                             records, options, registers);
    if (!result.ok())
        throw std::runtime_error("cannot publish to " + out + ": " + result.reason.toStdString());
}

namespace {

IndexPaper paper(const Arguments& a) {
    const std::string name = a.get("paper").value_or("a4");
    if (name == "a4")
        return IndexPaper::a4();
    if (name == "letter")
        return IndexPaper::letter();
    throw UsageError{"--paper must be a4 or letter, not '" + name + "'"};
}

QString nameOf(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace

void checkIndex(const Arguments& a) {
    indexKind(a);
    // Paper and title affect the PDF alone, so they are refused without --pdf rather than ignored.
    // When both are given, the message names --paper.
    if (!a.has("pdf") && (a.has("paper") || a.has("title")))
        throw UsageError{std::string("--") + (a.has("paper") ? "paper" : "title") + " needs --pdf"};
    if (a.has("pdf") && a.get("pdf")->empty())
        throw UsageError{"--pdf needs a file name"};
    paper(a);
    checkOptionalCriteria(a);
}

void printIndex(ToolContext& c) {
    const printed_index::By by = indexKind(c.args);
    const RecordList records = chosenInNameOrder(c);
    const std::vector<printed_index::Entry> entries =
        printed_index::indexEntries(by, records, c.browser.collation());
    if (const std::optional<std::string> pdf = c.args.get("pdf")) {
        const QString title = c.args.has("title") ? fromUtf8(*c.args.get("title")) : c.browser.caption();
        // The day is taken once, so the title page and the document's date cannot differ when a
        // run passes midnight.
        const QDate day = publish::publishedDay();
        IndexPdfOptions options;
        options.paper = paper(c.args);
        options.titlePage = printed_index::titlePage(by, title, records, Translation().dayText(day));
        // The running title is handed over already encoded as cp1252 bytes, while options.title
        // below keeps the full Unicode text.
        options.runningTitle = cp1252::encode(title);
        // Initials are asked for only in the surname index; the other three kinds leave them off.
        options.bookmarkInitials = by == printed_index::By::Surname;
        options.title = title;
        options.producer = QStringLiteral("mrv-tool " MRV_VERSION);
        options.year = day.year();
        options.month = day.month();
        options.day = day.day();
        const QString target = nameOf(*pdf);
        // The register goes in as a protected file, so --pdf cannot name it as the target. The
        // options are moved into the writer and must not be used after this call.
        const SaveResult saved = saveFile(target, ProtectedFiles({c.browser.filePath()}),
                                          indexPdfWriter(entries, std::move(options)));
        if (!saved.ok())
            throw std::runtime_error(messages::cannotWrite(target, saved).plain().toStdString());
        // With --pdf nothing goes to standard output; the text form below is for runs without it.
        return;
    }
    // Headings start with "# " and hold one field; other entries hold text, year and reference
    // with tabs between, so an entry of 1912 reads as its text, a tab, 1912, a tab and its
    // reference.
    for (const printed_index::Entry& e : entries) {
        if (e.kind == printed_index::Entry::Kind::Heading)
            c.out.write("# " + escapeBytes(e.text) + "\n");
        else
            c.out.write(escapeBytes(e.text) + "\t" + e.year + "\t" + escapeBytes(e.ref) + "\n");
    }
}
