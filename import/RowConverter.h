#pragma once

#include "CsvCursor.h"
#include "ImportPlan.h"
#include "ImportProblem.h"
#include "RegisterBytes.h"

#include <array>
#include <string>
#include <vector>

// One row of a transcription made a register line, by a plan: every value trimmed of blanks, the
// combined fields split, dates read, parents written so that the viewer's rewrite restores them, the
// columns no field takes added to the notes as "Header: value" (joined by "; "), and the problems
// found on the way.
namespace transcription {

class RowConverter {
public:
    explicit RowConverter(const ImportPlan& plan) : m_plan(plan) {}

    // Appends the register line of row to line: its 24 columns in double quotes, inner quotes
    // doubled, separated by commas, and CR LF. Its problems are appended to problems.
    void convert(const CsvRow& row, std::string& line, std::vector<ImportProblem>& problems);
    // The register's 24 column texts of the row last converted.
    const std::array<std::string, RegisterColumns>& columns() const { return m_columns; }

private:
    struct Cell {
        std::string bytes;
        std::string_view written; // trimmed, as the file has it
        bool lacking = false;
        bool reported = false;
    };

    void readCells(const CsvRow& row);
    void fillFields();
    void fillColumns();
    void report(int row, std::vector<ImportProblem>& problems);
    void reportLacking(int row, Field f, std::vector<ImportProblem>& problems);
    void reportLong(int row, Field f, std::vector<ImportProblem>& problems);
    bool keptIn(std::size_t column) const;
    const std::string& value(Field f) const { return m_values[indexOf(f)]; }
    // The field's own value when the profile gives it one, else what a combined field made of it.
    void fillFrom(Field f, const std::string& combined);

    const ImportPlan& m_plan;
    RegisterBytes m_bytes;
    std::vector<Cell> m_cells;
    std::size_t m_cellCount = 0;
    std::array<std::string, FieldCount> m_values;
    std::array<std::string, RegisterColumns> m_columns;
    bool m_dateRead = true;
    std::string m_scratch;
};

} // namespace transcription
