// Throughput of the viewer's rules on generated registers of 3,000, 65,535 and 200,000 records:
// reading and importing, each tab's sort (first and returning), the date search walk, the person
// search, the related records and the clipboard text. Every benchmark reports records per second.
#include "Collation.h"
#include "DateSearch.h"
#include "Figures.h"
#include "Import.h"
#include "PersonIndex.h"
#include "RecordTexts.h"
#include "RecordingView.h"
#include "RegisterBrowser.h"
#include "RegisterCheck.h"
#include "RegisterFile.h"
#include "RelatedIndex.h"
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

RegisterText readText(int records) {
    RegisterReadResult read = readRegisterFile(registerPath(records));
    if (!read.text)
        throw std::runtime_error("cannot read " + registerPath(records).toStdString());
    return std::move(*read.text);
}

// One register read and imported once per process; the benchmarks work on it or on copies of its order.
LoadedRegister& loaded(int records) {
    static std::map<int, std::unique_ptr<LoadedRegister>> cache;
    auto it = cache.find(records);
    if (it == cache.end())
        it = cache.emplace(records, LoadRecords(readText(records).view(), benchCollation())).first;
    return *it->second;
}

void setRecordsPerSecond(benchmark::State& state, std::size_t records) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(records));
    state.counters["records"] = static_cast<double>(records);
}

// ---- reading and importing ------------------------------------------------------------------

void BM_ReadAndImport(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) {
        const RegisterText text = readText(records);
        const std::unique_ptr<LoadedRegister> reg = LoadRecords(text.view(), benchCollation());
        count = reg->fileOrder.size();
        benchmark::DoNotOptimize(reg->years.data());
    }
    setRecordsPerSecond(state, count);
}

// The file read and walked line by line alone, to tell the reading from the import.
void BM_ReadLines(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) {
        const RegisterText text = readText(records);
        LineCursor cursor(text.view());
        std::string_view line;
        count = 0;
        while (cursor.next(line))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    setRecordsPerSecond(state, count);
}

// The look File > Open takes at a file before it imports it: a fixed number of lines, so its cost does
// not grow with the register.
void BM_RegisterCheck(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const RegisterText text = readText(records);
    for (auto _ : state) {
        const RegisterCheck check(text.view());
        benchmark::DoNotOptimize(check.looksLikeRegister());
    }
}

// ---- the sorts ------------------------------------------------------------------------------

// The first sort by a tab: the keys' collation is worked out, then the quicksort runs. A fresh import
// each time (not timed), since the register keeps each tab's collation once it has it.
void BM_SortTabFirstTime(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const int tab = static_cast<int>(state.range(1));
    const RegisterText text = readText(records);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<LoadedRegister> reg = LoadRecords(text.view(), benchCollation());
        RecordList list = reg->fileOrder;
        state.ResumeTiming();
        sortRecords(list, *reg, tab, benchCollation());
        benchmark::DoNotOptimize(list.data());
        state.PauseTiming();
        reg.reset();
        state.ResumeTiming();
    }
    setRecordsPerSecond(state, loaded(records).fileOrder.size());
}

// A return to a tab: its collation is known, so the sort is the quicksort alone, comparing integers.
void BM_SortTabAgain(benchmark::State& state) {
    LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    const int tab = static_cast<int>(state.range(1));
    RecordList list = reg.fileOrder;
    sortRecords(list, reg, tab, benchCollation()); // works out this tab's collation, not timed
    for (auto _ : state) {
        state.PauseTiming();
        list = reg.fileOrder;
        state.ResumeTiming();
        sortRecords(list, reg, tab, benchCollation());
        benchmark::DoNotOptimize(list.data());
    }
    setRecordsPerSecond(state, list.size());
}

// ---- the searches ---------------------------------------------------------------------------

// The date search's walk over every record, as a press that finds nothing makes it (the window's
// own packed keys, in name order).
void BM_DateWalkWholeRegister(benchmark::State& state) {
    LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    RecordList list = reg.fileOrder;
    sortRecords(list, reg, TabName, benchCollation());
    DeathKeyWalk keys;
    keys.assign(list);
    for (auto _ : state)
        benchmark::DoNotOptimize(keys.find("99991231", 0));
    setRecordsPerSecond(state, list.size());
}

// The person search's index of a register: the year spans of its records.
void BM_PersonIndexBuild(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PersonIndex index(reg.fileOrder);
        benchmark::DoNotOptimize(index.size());
    }
    setRecordsPerSecond(state, reg.fileOrder.size());
}

// The register's index and its records' ordinals in name order, made once per size.
struct SearchSetUp {
    std::unique_ptr<PersonIndex> index;
    std::vector<std::uint32_t> ordinals;
};

const SearchSetUp& searchSetUp(int records) {
    static std::map<int, SearchSetUp> setUps;
    auto it = setUps.find(records);
    if (it == setUps.end()) {
        LoadedRegister& reg = loaded(records);
        SearchSetUp s;
        s.index = std::make_unique<PersonIndex>(reg.fileOrder);
        RecordList list = reg.fileOrder;
        sortRecords(list, reg, TabName, benchCollation());
        for (PDeathRecord rec : list)
            s.ordinals.push_back(rec->Ordinal);
        it = setUps.emplace(records, std::move(s)).first;
    }
    return it->second;
}

void runSearch(benchmark::State& state, const PersonCriteria& criteria) {
    const SearchSetUp& s = searchSetUp(static_cast<int>(state.range(0)));
    // The sound codes a first sounds-like search works out stay with the index: not timed.
    s.index->search(PersonIndex::prepare(criteria), s.ordinals);
    const PersonIndex::Prepared prepared = PersonIndex::prepare(criteria);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<int> positions = s.index->search(prepared, s.ordinals);
        found = positions.size();
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["found"] = static_cast<double>(found);
    setRecordsPerSecond(state, s.ordinals.size());
}

// One person search over the whole register in name order, for each kind of criteria.
void BM_PersonSearch(benchmark::State& state) {
    PersonCriteria c;
    switch (state.range(1)) {
    case 0: c.surname = QStringLiteral("smi"); break;
    case 1: c.surname = QStringLiteral("smyth"), c.surnameMatch = SurnameMatch::Sounds; break;
    case 2: c.surname = QStringLiteral("*son?"), c.surnameMatch = SurnameMatch::Pattern; break;
    case 3: c.given = QStringLiteral("ann"); break;
    case 4: c.anywhere = QStringLiteral("fever"); break;
    case 5: c.anywhere = QStringLiteral("zq"); break;
    case 6: c.surname = QStringLiteral("schroeder"), c.surnameMatch = SurnameMatch::DaitchMokotoff; break;
    case 7: c.given = QStringLiteral("wm"), c.givenVariants = true; break;
    case 8: c.parent = QStringLiteral("john smith"); break;
    case 9: c.fromYear = 1890, c.toYear = 1899; break;
    default:
        c.surname = QStringLiteral("b"), c.given = QStringLiteral("m"), c.fromYear = 1895, c.toYear = 1910;
        c.parent = QStringLiteral("an"), c.place = QStringLiteral("twp"), c.cause = QStringLiteral("e");
        c.anywhere = QStringLiteral("cem");
        break;
    }
    runSearch(state, c);
}

// A first sounds-like search of a register, which works out every surname's codes first.
void BM_PersonSearchFirstSoundsLike(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    PersonCriteria c;
    c.surname = QStringLiteral("schroeder");
    c.surnameMatch = state.range(1) == 0 ? SurnameMatch::Sounds : SurnameMatch::DaitchMokotoff;
    const PersonIndex::Prepared prepared = PersonIndex::prepare(c);
    const std::vector<std::uint32_t>& ordinals = searchSetUp(static_cast<int>(state.range(0))).ordinals;
    for (auto _ : state) {
        state.PauseTiming();
        PersonIndex index(reg.fileOrder);
        state.ResumeTiming();
        benchmark::DoNotOptimize(index.search(prepared, ordinals).data());
    }
    setRecordsPerSecond(state, reg.fileOrder.size());
}

// Surname patterns of every shape a user can type (the box takes 32,767 characters): each must
// answer at once.
void BM_PersonPattern(benchmark::State& state) {
    std::string pattern;
    const auto repeat = [](const char* piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    switch (state.range(1)) {
    case 0: pattern = std::string(32767, '*'); break;
    case 1: pattern = std::string(100000, '*'); break;
    case 2: pattern = std::string(32767, '?'); break;
    case 3: pattern = repeat("*a", 16383); break;
    case 4: pattern = repeat("?*", 16383); break;
    case 5: pattern = "*s*m*i*t*h*"; break;
    case 6: pattern = repeat("*?", 8) + "*"; break;
    case 7: pattern = repeat("a*", 20) + "b"; break;
    case 8: pattern = "*" + std::string(30, 'e') + "*"; break;
    default: pattern = repeat("smith", 6553); break;
    }
    PersonCriteria c;
    c.surname = QString::fromStdString(pattern);
    c.surnameMatch = SurnameMatch::Pattern;
    runSearch(state, c);
}

// ---- related records ------------------------------------------------------------------------

// Building the related records' index, as the first question about a register does.
void BM_RelatedIndexBuild(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const RelatedIndex index = RelatedIndex::build(reg);
        bytes = index.memoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["index_MB"] = static_cast<double>(bytes) / 1e6;
    setRecordsPerSecond(state, reg.fileOrder.size());
}

// The related records of one record: each iteration asks about another record, spread over the whole
// register, so the time per iteration is the mean time per record.
void BM_RelatedPerRecord(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    static std::map<int, RelatedIndex> indexes;
    auto it = indexes.find(static_cast<int>(state.range(0)));
    if (it == indexes.end())
        it = indexes.emplace(static_cast<int>(state.range(0)), RelatedIndex::build(reg)).first;
    const std::uint64_t count = reg.fileOrder.size();
    std::uint64_t asked = 0;
    std::uint64_t found = 0;
    for (auto _ : state) {
        // A stride prime to every register size here visits the records in a scattered order.
        const auto ordinal = static_cast<std::uint32_t>(asked++ * 7919 % count);
        const RelatedRecords related = it->second.find(ordinal);
        for (const std::vector<std::uint32_t>& group : related.groups)
            found += group.size();
        benchmark::DoNotOptimize(related.groups.data());
    }
    state.counters["related_per_record"] = static_cast<double>(found) / static_cast<double>(asked);
    state.counters["records"] = static_cast<double>(count);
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
            browser.showPosition(p);
            const QString text = recordtexts::clipboardText(browser.shownTexts());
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

// A tab change to Father and back to Name, as the window does it (each sorts the current order), with
// both tabs' collation known: the steady state. The first, collating change is startup-bench's
// tab_father_ms.
void BM_TabChangeRecordingView(benchmark::State& state) {
    RecordingView view;
    RegisterBrowser browser(view, browserOptions(static_cast<int>(state.range(0))));
    browser.FormCreate();
    browser.FormShow();
    view.setActiveTab(TabFather);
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

// One kind of figure over the whole register (the statistics window's and mrv-tool stats' count).
void BM_Figures(benchmark::State& state) {
    const LoadedRegister& reg = loaded(static_cast<int>(state.range(0)));
    const auto kind = static_cast<figures::Kind>(state.range(1));
    for (auto _ : state) {
        const figures::Table table = figures::count(kind, reg.fileOrder);
        benchmark::DoNotOptimize(table.total);
    }
    setRecordsPerSecond(state, reg.fileOrder.size());
}

constexpr long Sizes[] = {3000, 65535, 200000};
// The register the patterns are timed on.
constexpr long PatternRecords = 70000;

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

void sizesAndCriteria(benchmark::internal::Benchmark* b) {
    // criteria: 0 surname begins, 1 sounds like, 2 pattern, 3 given name, 4 anywhere (common),
    // 5 anywhere (rare), 6 Daitch-Mokotoff, 7 given name with its variants, 8 parent as written,
    // 9 span of years, 10 every criterion at once
    b->ArgNames({"records", "criteria"});
    for (long n : Sizes)
        for (int c = 0; c <= 10; ++c)
            b->Args({n, c});
}

void sizesAndCodes(benchmark::internal::Benchmark* b) {
    // codes: 0 American Soundex, 1 Daitch-Mokotoff
    b->ArgNames({"records", "codes"});
    for (long n : Sizes)
        for (int c = 0; c <= 1; ++c)
            b->Args({n, c});
}

void patterns(benchmark::internal::Benchmark* b) {
    // pattern: 0 32,767 stars, 1 100,000 stars, 2 32,767 "?", 3 "*a" 16,383 times, 4 "?*" 16,383
    // times, 5 "*s*m*i*t*h*", 6 "*?" 8 times and "*", 7 "a*" 20 times and "b", 8 "*" 30 e "*",
    // 9 "smith" 6,553 times
    b->ArgNames({"records", "pattern"});
    for (int p = 0; p <= 9; ++p)
        b->Args({PatternRecords, p});
}

void sizesAndFigures(benchmark::internal::Benchmark* b) {
    // kind: 0 year, 1 month, 2 year-month, 3 age, 4 cause, 5 cause group, 6 place
    b->ArgNames({"records", "kind"});
    for (long n : Sizes)
        for (int kind = 0; kind <= static_cast<int>(figures::Kind::Place); ++kind)
            b->Args({n, kind});
}

} // namespace

BENCHMARK(BM_ReadLines)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterCheck)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndImport)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTabFirstTime)->Apply(sizesAndTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTabAgain)->Apply(sizesAndTabs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateWalkWholeRegister)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PersonIndexBuild)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonSearch)->Apply(sizesAndCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonSearchFirstSoundsLike)->Apply(sizesAndCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PersonPattern)->Apply(patterns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelatedIndexBuild)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelatedPerRecord)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowAndCopyEach)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupRecordingView)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabChangeRecordingView)->Apply(sizes)->ArgName("records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Figures)->Apply(sizesAndFigures)->Unit(benchmark::kMillisecond);
