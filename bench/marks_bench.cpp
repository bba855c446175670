// Research marks on the generated register of 200,000 records with 10,000 marks in a real SQLite file:
// marking (one transaction each), listing in file order and in another order, the searches, taking in
// another viewer's changes, opening the marks of a register, naming the register by its content, and
// what mrv-tool marks set does on a database of 10 and of 100,000 marks (it costs the same).
// The target: marking and listing under 10 ms.
#include "Collation.h"
#include "Import.h"
#include "MarkDatabase.h"
#include "Messages.h"
#include "Register.h"
#include "RegisterFile.h"
#include "RegisterMarks.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace {

constexpr int Records = 200000;
constexpr int MarkCount = 10000;

std::string registerPath() { return MRV_BENCH_REGISTER_DIR "/register-" + std::to_string(Records) + ".mrv"; }

// Marks on count records picked at random: a star on every third, a status, a note on every other.
std::vector<Mark> randomMarks(const LoadedRegister& reg, int count) {
    std::mt19937 random(1892);
    std::vector<std::uint32_t> ordinals(reg.fileOrder.size());
    for (std::uint32_t i = 0; i < ordinals.size(); ++i)
        ordinals[i] = i;
    std::shuffle(ordinals.begin(), ordinals.end(), random);
    std::vector<Mark> marks;
    std::unordered_set<MarkKey, MarkKeyHash> taken; // records entered twice share one mark
    for (std::size_t i = 0; marks.size() < static_cast<std::size_t>(count) && i < ordinals.size(); ++i) {
        Mark m{RegisterMarks::keyOf(*reg.fileOrder[ordinals[i]]), i % 3 == 0,
               static_cast<MarkStatus>(1 + i % (MarkStatusCount - 1)),
               i % 2 ? QStringLiteral("ordered the certificate %1 from the county clerk").arg(i) : QString()};
        if (taken.insert(m.key).second)
            marks.push_back(std::move(m));
    }
    return marks;
}

// The register, a database holding 10,000 marks of it, and the marks opened over them: made once.
struct Setup {
    std::unique_ptr<LoadedRegister> reg;
    QTemporaryDir dir;
    std::unique_ptr<MarkDatabase> db;
    QString registerId;
    std::unique_ptr<RegisterMarks> marks;
    RecordList byName; // another order, worked out once as the browser keeps one for each sort
    std::vector<std::uint32_t> marked; // the ordinals that have a mark

    Setup() {
        static const Collation collation(QStringLiteral("en_US"));
        RegisterReadResult read = readRegisterFile(QString::fromStdString(registerPath()));
        if (!read.text)
            throw std::runtime_error("cannot read " + registerPath() + " (build the target bench-registers)");
        registerId = Register::contentIdOf(read.text->view());
        reg = LoadRecords(read.text->view(), collation);
        db = std::make_unique<MarkDatabase>(dir.filePath(QStringLiteral("marks.sqlite")));
        marks = std::make_unique<RegisterMarks>(*db, registerId, reg->fileOrder);
        const MergeReport filled = marks->importMarks(randomMarks(*reg, MarkCount), MergePreference::Mine);
        if (!filled.ok())
            throw std::runtime_error("cannot fill the marks database: " +
                                     messages::markProblem(filled.error).plain().toStdString());
        for (std::uint32_t o = 0; o < reg->fileOrder.size(); ++o)
            if (marks->isMarked(o))
                marked.push_back(o);
        byName = reg->fileOrder;
        std::stable_sort(byName.begin(), byName.end(),
                         [](PDeathRecord a, PDeathRecord b) { return a->Surname() < b->Surname(); });
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// Edit > Mark: the star of a marked record on and off.
void BM_ToggleStar(benchmark::State& state) {
    Setup& s = setup();
    std::size_t i = 0;
    for (auto _ : state)
        if (!s.marks->toggleStar(s.marked[i++ % s.marked.size()]).written())
            state.SkipWithError("write failed");
    state.counters["marks"] = static_cast<double>(s.marks->markCount());
}
BENCHMARK(BM_ToggleStar)->Unit(benchmark::kMillisecond);

void BM_MarkANewRecordAndClearIt(benchmark::State& state) {
    Setup& s = setup();
    std::uint32_t o = 0;
    while (s.marks->isMarked(o))
        ++o;
    for (auto _ : state) {
        s.marks->setStatus(o, MarkStatus::ToDo);
        s.marks->clear(o);
    }
}
BENCHMARK(BM_MarkANewRecordAndClearIt)->Unit(benchmark::kMillisecond);

void BM_SetNote(benchmark::State& state) {
    Setup& s = setup();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::uint32_t o = s.marked[i % s.marked.size()];
        s.marks->setNote(o, QStringLiteral("looked at the church book, entry %1").arg(i++));
    }
}
BENCHMARK(BM_SetNote)->Unit(benchmark::kMillisecond);

void BM_ListInFileOrder(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.marks->list(s.reg->fileOrder));
    state.counters["listed"] = static_cast<double>(s.marks->list(s.reg->fileOrder).size());
}
BENCHMARK(BM_ListInFileOrder)->Unit(benchmark::kMillisecond);

void BM_ListInNameOrder(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.marks->list(s.byName));
}
BENCHMARK(BM_ListInNameOrder)->Unit(benchmark::kMillisecond);

// The marked records as a record set: ordinals, which the browser puts in its order when it uses them.
void BM_MarkedRecordSet(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.marks->ordinals());
}
BENCHMARK(BM_MarkedRecordSet)->Unit(benchmark::kMillisecond);

void BM_FindByStatus(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.marks->list(s.byName, {std::nullopt, MarkStatus::Confirmed, {}}));
}
BENCHMARK(BM_FindByStatus)->Unit(benchmark::kMillisecond);

void BM_FindByNote(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            s.marks->list(s.byName, {std::nullopt, std::nullopt, QStringLiteral("CLERK")}));
}
BENCHMARK(BM_FindByNote)->Unit(benchmark::kMillisecond);

// What a list first costs when nothing changed: the check whether another viewer wrote.
void BM_RefreshUnchanged(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.marks->refresh());
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMicrosecond);

// Once per register opened: the line index of 200,000 records and the 10,000 marks read.
void BM_OpenMarks(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        RegisterMarks opened(*s.db, s.registerId, s.reg->fileOrder);
        benchmark::DoNotOptimize(opened.markCount());
    }
}
BENCHMARK(BM_OpenMarks)->Unit(benchmark::kMillisecond);

// What mrv-tool marks set does after reading the register, on a database holding state.range(0) marks of
// it: open the database as the tool does (its whole file not checked), name the register, change one
// mark and read it back. It costs the same with 10 marks as with 100,000.
void BM_SetAsTheToolDoes(benchmark::State& state) {
    Setup& s = setup();
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[static_cast<int>(state.range(0))];
    const auto path = [&] { return folder->filePath(QStringLiteral("marks.sqlite")); };
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        MarkDatabase db(path());
        RegisterMarks marks(db, db.registerFor(s.registerId, QStringLiteral("/bench")), s.reg->fileOrder);
        if (!marks.importMarks(randomMarks(*s.reg, static_cast<int>(state.range(0))), MergePreference::Mine)
                 .ok())
            state.SkipWithError("cannot fill the marks database");
    }
    MarkDatabase::Options options;
    options.checkWhole = false;
    std::uint32_t o = 0;
    for (auto _ : state) {
        MarkDatabase db(path(), options);
        RegisterMarks marks(db, db.registerFor(s.registerId, QStringLiteral("/bench")), s.reg->fileOrder);
        if (!marks.toggleStar(o).written())
            state.SkipWithError("write failed");
        benchmark::DoNotOptimize(marks.markOf(o));
        o = (o + 7919) % static_cast<std::uint32_t>(s.reg->fileOrder.size());
    }
}
BENCHMARK(BM_SetAsTheToolDoes)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);

// Once per register opened: its identity, from the text the import reads.
void BM_RegisterIdentity(benchmark::State& state) {
    const RegisterReadResult read = readRegisterFile(QString::fromStdString(registerPath()));
    for (auto _ : state)
        benchmark::DoNotOptimize(Register::contentIdOf(read.text->view()));
}
BENCHMARK(BM_RegisterIdentity)->Unit(benchmark::kMillisecond);

} // namespace
