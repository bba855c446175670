// Feeds arbitrary bytes to the import of transcriptions as a society's spreadsheet saved as text would
// come, damaged or hostile: the first byte chooses the options a user could give (delimiter, encoding,
// no header, day first), the rest is the file. The profile is guessed, printed and read back as the
// same profile, made a plan for the file without an error, and the file imported. The register holds
// one line of 24 quoted columns and CR LF for every row of data, no NUL, no line break inside a line and
// no control byte the transcription did not hold; the register reader reads it back as that many
// records, and the import window (ImportSession) shows and writes the same columns. Every problem names
// a row of the file, in the order of the rows.
#include "Collation.h"
#include "ColumnReader.h"
#include "Import.h"
#include "ImportRun.h"
#include "ImportSession.h"
#include "ProfileGuess.h"
#include "RegisterCheck.h"
#include "Transcription.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sched.h>

using namespace transcription;

namespace {

// A check that fails names its line.
[[noreturn]] void failed(int line) {
    std::fprintf(stderr, "fuzz_transcription.cpp:%d: check failed\n", line);
    __builtin_trap();
}
#define CHECK(ok) ((ok) ? void() : failed(__LINE__))

ReadingOptions optionsOf(std::uint8_t b) {
    ReadingOptions o;
    static constexpr char Delimiters[] = {',', ';', '\t', '|'};
    if (b & 4)
        o.delimiter = Delimiters[b & 3];
    if (b & 16)
        o.encoding = (b & 8) ? Encoding::Windows1252 : Encoding::Utf8;
    if (b & 32)
        o.header = false;
    if (b & 64)
        o.dayFirst = true;
    return o;
}

// A register line as the import writes it: its columns in double quotes, inner quotes doubled,
// separated by commas.
std::string quoted(const std::vector<std::string>& columns) {
    std::string line;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k > 0)
            line += ',';
        line += '"';
        for (const char c : columns[k]) {
            line += c;
            if (c == '"')
                line += '"';
        }
        line += '"';
    }
    return line;
}

// The register's lines, each without its CR LF; every line must end with one.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        CHECK(end != std::string_view::npos && text.substr(end, 2) == "\r\n");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

} // namespace

// One processor: the register reader then reads on this thread alone, not starting threads for every
// input (eight times the inputs a second).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const Collation collation("en_US");
    const ReadingOptions given = optionsOf(data[0]);
    const auto raw = std::make_shared<const std::string>(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Transcription t(raw, given);

    // The guess, as mrv-tool --guess prints it, is a profile that reads back as itself and fits the file.
    const GuessedProfile guess = guessProfile(t, given);
    ProfileRead read = parseProfile(guessedProfileText(guess, t.columns()));
    CHECK(read.ok());
    for (FieldSource& f : read.profile.fields)
        f.line = 0; // (where the file gave it; the guess read no file)
    CHECK(read.profile == guess.profile);
    const PlanResult plan = makePlan(guess.profile, t.columns(), t.encoding(), t.dayFirst());
    CHECK(plan.ok());

    std::size_t rows = 0;
    int lastRow = 0;
    t.eachRow([&](const CsvRow& row) {
        ++rows;
        lastRow = row.number;
    });
    ImportOutcome outcome;
    std::string reg;
    CHECK(importRows(t, plan.plan, outcome, [&reg](std::string_view bytes) {
        CHECK(!bytes.empty());
        reg += bytes;
        return true;
    }));
    CHECK(outcome.records == rows);
    int previous = t.firstDataRow();
    for (const ImportProblem& p : outcome.problems) {
        CHECK(p.row >= previous && p.row <= lastRow);
        previous = p.row;
    }

    CHECK(reg.find('\0') == std::string::npos);
    const std::vector<std::string_view> lines = linesOf(reg);
    CHECK(lines.size() == rows);
    for (const std::string_view line : lines) {
        const std::vector<std::string> columns = splitColumns(line);
        CHECK(columns.size() == RegisterColumns && quoted(columns) == line);
    }
    ImportOptions records;
    records.parts = 1;
    records.recordsOnly = true; // the records alone: no threads, no lists to sort
    const std::unique_ptr<LoadedRegister> loaded = LoadRecords(reg, collation, records);
    CHECK(loaded->fileOrder.size() == rows);
    // A control byte the viewer asks about before it opens a register comes from the transcription (a
    // register's own export holds it, and comes back with it).
    const RegisterCheck looked(reg);
    CHECK(looked.shortLines() == 0 && looked.holdsNoText() == (rows == 0));
    const auto control = [](char c) { return RegisterCheck::isControlByte(static_cast<unsigned char>(c)); };
    CHECK(!looked.holdsControlBytes() || std::any_of(t.text().begin(), t.text().end(), control));

    // The import window reads the file the same way and writes the same register.
    const ImportSession session(raw, given);
    CHECK(session.rowCount() == rows && session.profile() == guess.profile);
    std::string written;
    CHECK(session.writeRegister([&written](std::string_view bytes) {
        written += bytes;
        return true;
    }));
    CHECK(written == reg && session.outcome().problems.size() == outcome.problems.size());
    for (std::size_t i = 0; i < rows && i < 8; ++i) {
        const std::array<std::string, RegisterColumns> shown = session.registerColumns(i);
        CHECK(std::vector<std::string>(shown.begin(), shown.end()) == splitColumns(lines[i]));
    }
    return 0;
}
