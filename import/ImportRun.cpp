/*
 * Converts the rows one by one into a shared buffer and hands it to the sink each time it reaches
 * the piece size, then once more for what remains.
 */
#include "ImportRun.h"

#include "RowConverter.h"

namespace transcription {

namespace {

// The lines are handed over in pieces of about this size.
constexpr std::size_t PieceBytes = 256 * 1024;

} // namespace

bool importRows(const Transcription& transcription, const ImportPlan& plan, ImportOutcome& outcome,
                const RegisterSink& sink) {
    RowConverter converter(plan);
    std::string piece;
    // The size is tested after a row is added, so a piece can pass the limit; the extra room
    // absorbs that.
    piece.reserve(PieceBytes + 4096);
    bool ok = true;
    transcription.eachRow([&](const CsvRow& row) {
        // The callback returns nothing to stop on, so after a failure the remaining rows are
        // passed over.
        if (!ok)
            return;
        converter.convert(row, piece, outcome.problems);
        ++outcome.records;
        if (piece.size() >= PieceBytes) {
            ok = !sink || sink(piece);
            piece.clear();
        }
    });
    if (ok && !piece.empty() && sink)
        ok = sink(piece);
    return ok;
}

} // namespace transcription
