// The family-tree export of generated registers of 3,000, 65,535 and 200,000 records: the whole way from
// the file (read, import, export), and the export alone. The output goes to a sink that only counts its
// bytes, so the figures are the writer's, not the disk's.
#include "Collation.h"
#include "GedcomWriter.h"
#include "Import.h"
#include "RegisterFile.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

const Collation& benchCollation() {
    static const Collation collation(QStringLiteral("en_US"));
    return collation;
}

RegisterText readText(int records) {
    const QString path = QStringLiteral(MRV_BENCH_REGISTER_DIR "/register-%1.mrv").arg(records);
    RegisterReadResult read = readRegisterFile(path);
    if (!read.text)
        throw std::runtime_error("cannot read " + path.toStdString() + " (build the target bench-registers)");
    return std::move(*read.text);
}

const gedcom::ExportInfo Info{"register.mrv", {2024, 1, 1}};

std::size_t exportBytes(const RecordList& records) {
    std::size_t bytes = 0;
    gedcom::writeGedcom(records, Info, [&bytes](std::string_view line) {
        bytes += line.size();
        return true;
    });
    return bytes;
}

void report(benchmark::State& state, std::size_t records, std::size_t bytes) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(records));
    state.counters["records"] = static_cast<double>(records);
    state.counters["MB out"] = static_cast<double>(bytes) / 1e6;
}

void BM_GedcomFromTheFile(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<LoadedRegister> reg = LoadRecords(readText(records).view(), benchCollation());
        bytes = exportBytes(reg->fileOrder);
        count = reg->fileOrder.size();
    }
    report(state, count, bytes);
}

void BM_GedcomExportOnly(benchmark::State& state) {
    const std::unique_ptr<LoadedRegister> reg =
        LoadRecords(readText(static_cast<int>(state.range(0))).view(), benchCollation());
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = exportBytes(reg->fileOrder);
    report(state, reg->fileOrder.size(), bytes);
}

} // namespace

BENCHMARK(BM_GedcomFromTheFile)
    ->Arg(3000)
    ->Arg(65535)
    ->Arg(200000)
    ->ArgName("records")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GedcomExportOnly)
    ->Arg(3000)
    ->Arg(65535)
    ->Arg(200000)
    ->ArgName("records")
    ->Unit(benchmark::kMillisecond);
