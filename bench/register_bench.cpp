// Throughput of the viewer's rules on generated registers of 3,000, 65,535 and 200,000 records:
// reading and importing, each tab's sort, the date search walk, the lookup lists and the
// clipboard text. Every benchmark reports records per second.
#include "ClipboardText.h"
#include "Collation.h"
#include "ColumnReader.h"
#include "DateSearch.h"
#include "Import.h"
#include "LookupList.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "RegisterFile.h"
#include "SortKeys.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QStringList EnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

QString registerPath(int records) {
    return QStringLiteral(MRV_BENCH_REGISTER_DIR "/register-%1.mrv").arg(records);
}

const Collation& benchCollation() {
    // The locale the tests pin, so the figures do not depend on the machine's settings.
    static const Collation collation(QStringLiteral("en_US"));
    return collation;
}

// One register read and imported once per process; the benchmarks work on copies or views of it.
struct LoadedRegister {
    std::unique_ptr<RegisterText> text;
    ImportResult imported;
};

const LoadedRegister& loaded(int records) {
    static std::map<int, LoadedRegister> cache;
    auto it = cache.find(records);
    if (it != cache.end())
        return it->second;
    RegisterReadResult read = ReadRegisterFile(registerPath(records));
    if (!read.ok)
        throw std::runtime_error(read.error.toStdString());
    LoadedRegister r;
    r.imported = LoadRecords(read.text->lines, benchCollation());
    r.text = std::move(read.text);
    return cache.emplace(records, std::move(r)).first->second;
}

void setRecordsPerSecond(benchmark::State& state, std::size_t records) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(records));
    state.counters["records"] = static_cast<double>(records);
}

// ---- reading and importing ------------------------------------------------------------------

void BM_ReadAndImport(benchmark::State& state) {
    const QString path = registerPath(static_cast<int>(state.range(0)));
    const Collation& collation = benchCollation();
    std::size_t count = 0;
    for (auto _ : state) {
        RegisterReadResult read = ReadRegisterFile(path);
        if (!read.ok) {
            state.SkipWithError("cannot read the register");
            return;
        }
        ImportResult imported = LoadRecords(read.text->lines, collation);
        count = imported.records.size();
        benchmark::DoNotOptimize(imported.years.data());
    }
    setRecordsPerSecond(state, count);
}

// The file read and cut into lines alone, to tell the reading from the import.
void BM_ReadLines(benchmark::State& state) {
    const QString path = registerPath(static_cast<int>(state.range(0)));
    std::size_t count = 0;
    for (auto _ : state) {
        RegisterReadResult read = ReadRegisterFile(path);
        if (!read.ok) {
            state.SkipWithError("cannot read the register");
            return;
        }
        count = read.text->lines.size();
        benchmark::DoNotOptimize(read.text->lines.data());
    }
    setRecordsPerSecond(state, count);
}

// ---- the sorts ------------------------------------------------------------------------------

// The imported records in file order, as a record list that borrows them: the list owns its
// pointers, so file order is put back between runs by re-seating the same pointers, and they are
// released again before the list goes.
class FileOrderList {
public:
    explicit FileOrderList(const LoadedRegister& reg) : list(reg.imported.records.size()) {
        for (const auto& rec : reg.imported.records)
            m_fileOrder.push_back(rec.get());
        reseat();
    }
    ~FileOrderList() { release(); }
    FileOrderList(const FileOrderList&) = delete;
    FileOrderList& operator=(const FileOrderList&) = delete;

    void reseat() {
        release();
        for (std::size_t i = 0; i < m_fileOrder.size(); ++i)
            list[i].reset(m_fileOrder[i]);
    }
    std::size_t size() const { return m_fileOrder.size(); }

    RecordList list;

private:
    void release() {
        for (auto& p : list)
            (void)p.release(); // the records belong to the cache
    }
    std::vector<TDeathRecord*> m_fileOrder;
};

// Sorts the imported records by one tab, each time from file order and collating afresh.
void BM_SortTab(benchmark::State& state) {
    FileOrderList records(loaded(static_cast<int>(state.range(0))));
    const int tab = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        records.reseat();
        state.ResumeTiming();
        SortRecords(records.list, tab, benchCollation());
        benchmark::DoNotOptimize(records.list.data());
    }
    setRecordsPerSecond(state, records.size());
}

// The same with the ranks a RecordSorter keeps per tab already computed, as on a return to a tab:
// the quicksort alone, comparing integers.
void BM_SortTabKeptRanks(benchmark::State& state) {
    FileOrderList records(loaded(static_cast<int>(state.range(0))));
    const int tab = static_cast<int>(state.range(1));
    RecordSorter sorter(benchCollation());
    sorter.sort(records.list, tab); // computes and keeps this tab's ranks
    for (auto _ : state) {
        state.PauseTiming();
        records.reseat();
        state.ResumeTiming();
        sorter.sort(records.list, tab);
        benchmark::DoNotOptimize(records.list.data());
    }
    setRecordsPerSecond(state, records.size());
}

// ---- the date search ------------------------------------------------------------------------

// The pattern of three "Any" boxes matched against every record's death key.
void BM_DateWalkAllAny(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    const RecordList& records = reg.imported.records;
    DateBoxes boxes;
    boxes.monthIndex = 0;
    boxes.monthText = "Any";
    boxes.dayText = "Any";
    boxes.yearText = "Any";
    for (auto _ : state) {
        const std::string pattern = DatePattern(boxes);
        std::size_t hits = 0;
        for (const auto& rec : records)
            hits += MatchDateKey(pattern, rec->DeathKey) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    setRecordsPerSecond(state, records.size());
}

// ---- the lookup lists -----------------------------------------------------------------------

// What the import hands each lookup list, collected once so that only the lists are timed.
struct ListTexts final : RecordSink {
    void page(std::string_view t) override { pages.emplace_back(t); }
    void father(std::string_view t) override { fathers.emplace_back(t); }
    void mother(std::string_view t) override { mothers.emplace_back(t); }
    void year(std::string_view t) override { years.emplace_back(t); }
    void place(std::string_view t) override { places.emplace_back(t); }
    void interment(std::string_view t) override { interments.emplace_back(t); }
    std::vector<std::string> pages, fathers, mothers, years, places, interments;
};

void BM_LookupLists(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    ListTexts texts;
    std::vector<std::string_view> columns;
    std::string scratch;
    for (std::string_view line : reg.text->lines) {
        if (line.empty())
            continue;
        SplitColumns(line, columns, scratch);
        TDeathRecord rec;
        FillRecord(columns, rec, texts);
    }
    const Collation& collation = benchCollation();
    for (auto _ : state) {
        for (const std::vector<std::string>* list :
             {&texts.pages, &texts.fathers, &texts.mothers, &texts.years, &texts.places, &texts.interments}) {
            LookupList lookup(collation);
            for (const std::string& t : *list)
                lookup.add(t);
            std::vector<std::string> entries = lookup.entries();
            benchmark::DoNotOptimize(entries.data());
        }
    }
    setRecordsPerSecond(state, reg.imported.records.size());
}

// ---- the record view and the clipboard ------------------------------------------------------

RegisterBrowser::Options browserOptions(int records) {
    RegisterBrowser::Options options;
    options.fileName = registerPath(records);
    options.localeName = QStringLiteral("en_US");
    options.monthNames = EnglishMonths;
    return options;
}

// Every record shown in turn and copied, as Ctrl+C on each would: ShowRecord's label texts, then
// the clipboard text built from them.
void BM_ShowAndCopyEach(benchmark::State& state) {
    RecordingView view;
    RegisterBrowser browser(view, browserOptions(static_cast<int>(state.range(0))));
    browser.FormCreate();
    browser.FormShow();
    const int count = static_cast<int>(browser.records().size());
    for (auto _ : state) {
        for (int p = 0; p < count; ++p) {
            browser.ShowPosition(p);
            const QString text = ClipboardText(browser.shownTexts());
            benchmark::DoNotOptimize(text.constData());
        }
    }
    setRecordsPerSecond(state, static_cast<std::size_t>(count));
}

// The clipboard text alone, from the label texts of records taken all through the register
// (a ring of at most 1,000 of them, so the texts themselves need little memory).
void BM_ClipboardText(benchmark::State& state) {
    RecordingView view;
    RegisterBrowser browser(view, browserOptions(static_cast<int>(state.range(0))));
    browser.FormCreate();
    browser.FormShow();
    const int count = static_cast<int>(browser.records().size());
    const int ring = std::min(count, 1000);
    std::vector<SheetTexts> texts;
    texts.reserve(static_cast<std::size_t>(ring));
    for (int k = 0; k < ring; ++k) {
        browser.ShowPosition(static_cast<int>(static_cast<long long>(k) * count / ring));
        texts.push_back(browser.shownTexts());
    }
    for (auto _ : state) {
        for (int p = 0; p < count; ++p) {
            const QString text = ClipboardText(texts[static_cast<std::size_t>(p % ring)]);
            benchmark::DoNotOptimize(text.constData());
        }
    }
    setRecordsPerSecond(state, static_cast<std::size_t>(count));
}

// ---- the window's sequences without a screen ------------------------------------------------

// FormCreate + FormShow against a recording view: the start-up minus the widgets.
void BM_StartupRecordingView(benchmark::State& state) {
    const RegisterBrowser::Options options = browserOptions(static_cast<int>(state.range(0)));
    std::size_t count = 0;
    for (auto _ : state) {
        RecordingView view;
        RegisterBrowser browser(view, options);
        browser.FormCreate();
        browser.FormShow();
        count = browser.records().size();
        benchmark::DoNotOptimize(browser.curRecord());
    }
    setRecordsPerSecond(state, count);
}

// A tab change to Father and back to Name, as the window does it (each sorts the current order).
// Both tabs' ranks are kept from a change made before timing, so this is the steady state; the
// first, collating change is startup-bench's tab_father_ms.
void BM_TabChangeRecordingView(benchmark::State& state) {
    RecordingView view;
    RegisterBrowser browser(view, browserOptions(static_cast<int>(state.range(0))));
    browser.FormCreate();
    browser.FormShow();
    view.setActiveTab(TabFather); // the first change collates the Father keys; not timed
    browser.PageControl1Change();
    view.setActiveTab(TabName);
    browser.PageControl1Change();
    for (auto _ : state) {
        view.setActiveTab(TabFather);
        browser.PageControl1Change();
        view.setActiveTab(TabName);
        browser.PageControl1Change();
        benchmark::DoNotOptimize(browser.curRecord());
    }
    setRecordsPerSecond(state, browser.records().size());
}

constexpr long Sizes[] = {3000, 65535, 200000};

void sizes(benchmark::internal::Benchmark* b) {
    for (long n : Sizes)
        b->Arg(n);
}

void sizesAndTabs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"records", "tab"});
    for (long n : Sizes)
        for (int tab = 0; tab < TabCount; ++tab)
            b->Args({n, tab});
}

} // namespace

BENCHMARK(BM_ReadLines)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndImport)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupLists)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTab)->Apply(sizesAndTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTabKeptRanks)->Apply(sizesAndTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateWalkAllAny)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipboardText)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowAndCopyEach)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupRecordingView)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabChangeRecordingView)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
