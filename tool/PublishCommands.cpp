#include "PublishCommands.h"

#include "Criteria.h"
#include "PersonFinder.h"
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

} // namespace

void checkPublish(const Arguments& a) {
    if (a.require("out").empty())
        throw UsageError{"--out needs a folder"};
    if (a.has("title") && a.get("title")->empty())
        throw UsageError{"--title needs a text"};
    checkOptionalCriteria(a);
}

void publishSite(ToolContext& c) {
    // The criteria are met in file order; the site lists its records in name order, the order of
    // `search --order name`.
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
