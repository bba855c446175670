/*
 * Builds a whole static site from the records in a fixed order of stages. The calling thread
 * prepares the folders, the shared model and the column plans, then writes the search page, the
 * lookup scripts and the surname pages. Two threads then write the record pages and the data
 * chunks while the calling thread reports progress. The manifest follows, because it needs the
 * sizes gathered on the way, and folder.finish() ends the work; a failure or a cancellation
 * returns before reaching it.
 */
#include "Publisher.h"

#include "DaitchMokotoff.h"
#include "GedcomFile.h"
#include "SiteAssets.h"
#include "SiteData.h"
#include "SiteFolder.h"
#include "SitePages.h"
#include "SurnameKeys.h"

#include <QDate>

#include <atomic>
#include <thread>

namespace publish {

QDate publishedDay() {
    const std::optional<readings::Date> d = gedcom::exportDate();
    return d ? QDate(d->year, d->month, d->day) : QDate::currentDate();
}

PublishResult publishSite(const QString& target, std::span<const PDeathRecord> records,
                          const SiteOptions& options, const ProtectedFiles& protectedFiles) {
    SiteFolder folder(target, protectedFiles);
    // Reads the folder's error when called, so it gives the reason of the failure just met.
    const auto failed = [&folder] { return PublishResult{PublishResult::Status::Failed, folder.error()}; };
    if (!folder.begin())
        return failed();
    const SiteModel model = buildSiteModel(records);
    const SiteTexts texts{options.title, options.language.dayText(publishedDay()), options.language};

    // A parent stands before its children in this list: "data" has to exist before "data/sx" is
    // made.
    for (const char* name :
         {"records", "surnames", "data", "data/sx", "data/dm", "data/pf", "data/yr", "data/t"})
        if (!folder.makeFolder(name))
            return failed();
    const std::vector<ColumnGroup>& groups = columnGroups();
    for (const ColumnGroup& group : groups)
        if (!folder.makeFolder(std::string("data/") + group.name))
            return failed();

    // The plans must be made with the same chunk size as the chunks written below, since they
    // weigh how many chunks a text occurs in. The tables and the chunks must share these plans, or
    // the codes would point at the wrong texts.
    const std::vector<ColumnPlan> plans = planColumns(records, DataChunk);
    DataSizes sizes;
    // One zeroed total for each group, in the order of groups, so that the data thread can add by
    // index.
    sizes.groupBytes.assign(groups.size(), 0);
    // From here on a failed write turns written false, and the && skips the writes after it until
    // the check before the threads start.
    bool written = folder.writeFile(SiteFolder::MarkerName, std::string(SiteFolder::MarkerLine) + "\n") &&
                   folder.writeFile("index.html", searchPage(model, texts));
    for (const SiteAsset& asset : siteAssets())
        written = written && folder.writeFile(asset.name, std::string_view(asset.name) == "style.css"
                                                              ? styleSheet(asset.bytes, texts.words)
                                                              : std::string(asset.bytes));
    for (const auto& [code, runs] : model.sounds)
        written = written && folder.writeFile("data/sx/" + code + ".js", ranksScript("sx/" + code, runs));
    for (const auto& [code, runs] : model.dmCodes) {
        const std::string name = "dm/" + dm::codeText(code);
        written = written && folder.writeFile("data/" + name + ".js", ranksScript(name, runs));
    }
    for (const auto& [prefix, surnames] : model.prefixes) {
        const std::string name = "pf/" + keyFileName(prefix);
        written = written && folder.writeFile("data/" + name + ".js", prefixScript(name, surnames));
    }
    for (const auto& [span, runs] : model.years) {
        const std::string name = spanName(span);
        const std::string script = ranksScript(name, runs);
        // The sizes are recorded in the order of model.years, one for each span.
        sizes.spanBytes.push_back(script.size());
        written = written && folder.writeFile("data/" + name + ".js", script);
    }
    for (const ColumnGroup& group : groups)
        written = written &&
                  folder.writeFile(std::string("data/t/") + group.name + ".js", tablesScript(group, plans));
    written = written && folder.writeFile("surnames/index.html", surnameIndexPage(model, texts));
    // Slots 0 to 25 are the letters a to z and slot 26 takes the surnames without an initial: 'c'
    // goes to slot 2. Only initials that occur get a page.
    std::array<bool, 27> initials{};
    for (const SurnameGroup& g : model.groups)
        initials[g.initial ? static_cast<std::size_t>(g.initial - 'a') : 26] = true;
    for (std::size_t i = 0; i < initials.size(); ++i)
        if (initials[i]) {
            const char initial = i < 26 ? static_cast<char>('a' + i) : 0;
            written = written && folder.writeFile("surnames/" + initialPageName(initial),
                                                  surnameInitialPage(model, texts, initial));
        }
    if (!written)
        return failed();

    // The record pages and the data, the bulk of the site, on two threads: one takes the record pages, the
    // other the data chunks.
    const std::size_t pages = (records.size() + PageChunk - 1) / PageChunk;
    // Both counts round up so that a short last part is included: 5 records in chunks of 2 would
    // give (5 + 2 - 1) / 2 = 3. No records give 0.
    const std::size_t chunks = (records.size() + DataChunk - 1) / DataChunk;
    // Each record is counted twice, once by either thread, which is why the total is 2 *
    // records.size().
    std::atomic<std::size_t> done{0};
    // Set by a failed write or by a cancellation; both loops look at it before each new page or
    // chunk, so one thread's failure ends the other's work too.
    std::atomic<bool> stop{false};
    const auto writePages = [&] {
        for (std::size_t page = 0; page < pages && !stop; ++page) {
            // Page files are numbered from 1, while the chunk files below are numbered from 0.
            // Both threads call folder.writeFile at the same time, so it has to allow that.
            if (!folder.writeFile("records/" + chunkName(page + 1) + ".html",
                                  recordPage(model, texts, page, records)))
                stop = true;
            done += std::min(PageChunk, records.size() - page * PageChunk);
        }
    };
    const auto writeChunks = [&] {
        for (std::size_t chunk = 0; chunk < chunks && !stop; ++chunk) {
            const std::span<const PDeathRecord> part =
                records.subspan(chunk * DataChunk, std::min(DataChunk, records.size() - chunk * DataChunk));
            for (std::size_t g = 0; g < groups.size(); ++g) {
                const std::string script = chunkScript(groups[g], chunk, part, plans, model);
                // Only the data thread changes these totals, and they are read after it is joined,
                // so they need no lock.
                sizes.groupBytes[g] += script.size();
                if (!folder.writeFile(std::string("data/") + groups[g].name + "/" + chunkName(chunk) + ".js",
                                      script))
                    stop = true;
            }
            done += part.size();
        }
    };
    // Both threads use this function's locals by reference, so they must be joined before any
    // return.
    std::thread data(writeChunks);
    bool cancelled = false;
    {
        std::thread html(writePages);
        // This thread reports the progress while the others work.
        while (done < 2 * records.size() && !stop) {
            if (options.progress && !options.progress(done, 2 * records.size())) {
                cancelled = true;
                stop = true;
            }
            // The pause limits the progress calls to about twenty a second and is also the longest
            // this loop sleeps before it sees that the work has ended.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        html.join();
    }
    data.join();
    // Tested before the error, so a cancelled run is reported as cancelled even if a write failed
    // as well.
    if (cancelled)
        return {PublishResult::Status::Cancelled, {}};
    if (!folder.error().isEmpty())
        return failed();
    // The site's description last: it says what the data came to.
    if (!folder.writeFile("data/site.js", manifestScript(model, texts, sizes)))
        return failed();
    // The answer is ignored: at this point the callback can no longer stop the site.
    if (options.progress)
        options.progress(2 * records.size(), 2 * records.size());
    if (!folder.finish())
        return failed();
    return {};
}

} // namespace publish
