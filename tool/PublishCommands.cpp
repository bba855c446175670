#include "PublishCommands.h"

#include "Criteria.h"
#include "FieldEscape.h"
#include "PersonFinder.h"
#include "PrintedIndex.h"
#include "Publisher.h"
#include "RegisterBrowser.h"
#include "Tabs.h"

#include <QFile>

#include <stdexcept>
#include <unordered_set>

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The records the criteria of the command line choose (all without criteria), in name order: the order
// of `search --order name`.
RecordList chosenInNameOrder(ToolContext& c) {
    std::unordered_set<std::uint32_t> chosen;
    const bool all = !hasCriteria(c.args);
    if (!all) {
        PersonFinder finder(c.browser);
        finder.search(criteriaFrom(c.args));
        for (const PersonFinder::Match& m : finder.matches())
            chosen.insert(c.browser.records()[static_cast<std::size_t>(m.position)]->Ordinal);
    }
    c.browser.SortBy(TabName);
    RecordList records;
    for (PDeathRecord rec : c.browser.records())
        if (all || chosen.count(rec->Ordinal))
            records.push_back(rec);
    return records;
}

printed_index::By indexKind(const Arguments& a) {
    const std::string name = a.require("by");
    if (const std::optional<printed_index::By> by = printed_index::parseBy(name))
        return *by;
    throw UsageError{"--by must be surname, interment, place or year, not '" + name + "'"};
}

} // namespace

void checkPublish(const Arguments& a) {
    if (a.require("out").empty())
        throw UsageError{"--out needs a folder"};
    if (a.has("title") && a.get("title")->empty())
        throw UsageError{"--title needs a text"};
    checkOptionalCriteria(a);
}

void publishSite(ToolContext& c) {
    const RecordList records = chosenInNameOrder(c);

    publish::SiteOptions options;
    options.title = c.args.has("title") ? fromUtf8(*c.args.get("title")) : c.browser.caption();
    const std::string out = c.args.require("out");
    // The register read is never written over.
    const ProtectedFiles registers({c.browser.filePath()});
    const publish::PublishResult result =
        publish::publishSite(QFile::decodeName(QByteArray(out.data(), static_cast<qsizetype>(out.size()))),
                             records, options, registers);
    if (!result.ok())
        throw std::runtime_error("cannot publish to " + out + ": " + result.reason.toStdString());
}

void checkIndex(const Arguments& a) {
    indexKind(a);
    checkOptionalCriteria(a);
}

void printIndex(ToolContext& c) {
    const printed_index::By by = indexKind(c.args);
    const RecordList records = chosenInNameOrder(c);
    for (const printed_index::Entry& e : printed_index::indexEntries(by, records, c.browser.collation())) {
        if (e.kind == printed_index::Entry::Kind::Heading)
            c.out.write("# " + escapeBytes(e.text) + "\n");
        else
            c.out.write(escapeBytes(e.text) + "\t" + e.year + "\t" + escapeBytes(e.ref) + "\n");
    }
}
