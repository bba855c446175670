#pragma once

#include "ImportRun.h"
#include "ProfileGuess.h"
#include "Transcription.h"

#include <QString>

#include <string>
#include <vector>

// A transcription given as text imported as mrv-tool imports it: by the profile given, or by the one
// guessed when none is; the register's bytes and the report's lines.
struct Imported {
    std::string reg;
    std::vector<std::string> report;
    std::vector<std::string> profileErrors;
};

inline Imported importText(std::string csv, const QString& profile = {},
                           const transcription::ReadingOptions& given = {}) {
    using namespace transcription;
    Imported result;
    ProfileRead read = parseProfile(profile);
    for (const ProfileError& e : read.errors)
        result.profileErrors.push_back(describe(e));
    ReadingOptions options = read.profile.options;
    if (given.delimiter)
        options.delimiter = given.delimiter;
    if (given.encoding)
        options.encoding = given.encoding;
    if (given.header)
        options.header = given.header;
    if (given.dayFirst)
        options.dayFirst = given.dayFirst;
    const Transcription t(std::move(csv), options);
    const Profile chosen = profile.isEmpty() ? guessProfile(t, given).profile : read.profile;
    const PlanResult plan = makePlan(chosen, t.columns(), t.encoding(), t.dayFirst());
    for (const ProfileError& e : plan.errors)
        result.profileErrors.push_back(describe(e));
    ImportOutcome outcome;
    importRows(t, plan.plan, outcome, [&](std::string_view bytes) {
        result.reg += bytes;
        return true;
    });
    for (const ImportProblem& p : outcome.problems)
        result.report.push_back(reportLine(p));
    return result;
}

// A register line of the 24 columns given (the rest empty), as the import writes it.
inline std::string registerLine(const std::vector<std::string>& columns) {
    std::string line;
    for (std::size_t k = 0; k < 24; ++k) {
        line += '"';
        if (k < columns.size())
            for (const char c : columns[k])
                line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
        line += k < 23 ? "," : "\r\n";
    }
    return line;
}
