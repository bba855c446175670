#pragma once

#include "ImportPlan.h"
#include "ImportProblem.h"
#include "Transcription.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// The whole of a transcription made a register, by a plan.
namespace transcription {

struct ImportOutcome {
    std::vector<ImportProblem> problems; // in the order of the rows
    std::size_t records = 0;
};

// Takes the register's bytes piece by piece; false when they could not be written.
using RegisterSink = std::function<bool(std::string_view bytes)>;

// Converts every row of data into a register line, in the order of the rows, and hands the lines to
// sink (none when sink is empty: the problems alone). False when the sink failed; outcome then holds
// what was done until then.
bool importRows(const Transcription& transcription, const ImportPlan& plan, ImportOutcome& outcome,
                const RegisterSink& sink = {});

} // namespace transcription
