/*
 * Makes one register line of one row in fixed steps: cells are trimmed and encoded, joined into
 * field values as the plan says, spread over the register's columns, checked for problems and then
 * written out quoted. Each step reads what the one before left in the members, so their order
 * cannot change. The members are buffers used again for the next row, and a cell's view of its
 * written text is good only while the row's text is.
 */
#include "RowConverter.h"

#include "Cp1252.h"
#include "DateReading.h"
#include "Import.h"
#include "NameRules.h"
#include "TextRoutines.h"

#include <cstring>

namespace transcription {

namespace {

// The fields that go into their register column as they are.
constexpr Field PlainFields[] = {
    Field::Book,  Field::Page,     Field::Line,           Field::Color,         Field::Sex,
    Field::Age,   Field::Married,  Field::Birthplace,     Field::Occupation,    Field::DeathPlace,
    Field::Cause, Field::Duration, Field::IntermentPlace, Field::IntermentDate, Field::RecordDate};

// Problem texts are UTF-8 while the register's columns hold Windows-1252, so a column shown in a
// problem is turned back here.
std::string registerToUtf8(std::string_view bytes) {
    std::string out;
    for (const char b : bytes)
        out += cp1252::utf8(static_cast<unsigned char>(b));
    return out;
}

void appendQuoted(std::string& line, std::string_view text) {
    line += '"';
    // Most of the work is spared when there is no quote to double; with one, a"b is written as
    // "a""b".
    if (std::memchr(text.data(), '"', text.size()) == nullptr) {
        line += text;
    } else {
        for (const char c : text) {
            if (c == '"')
                line += '"';
            line += c;
        }
    }
    line += '"';
}

// How long the parent's name is once the viewer has rewritten it, when that may pass the field:
// a name without brackets grows by at most the two commas and blanks the rewrite puts in.
std::size_t storedParentLength(const std::string& written) {
    // The length before the rewrite will do here, as the result is only compared with the field's
    // capacity and four more bytes would still fit.
    if (written.size() + 4 <= capacityOf(Field::Father) && written.find_first_of("([") == std::string::npos)
        return written.size();
    return text::trimBothView(NormalizeParentName(written)).size();
}

} // namespace

void RowConverter::readCells(const CsvRow& row) {
    m_cellCount = row.cells.size();
    // The list of cells grows but does not shrink. After a row of 12 cells, a row of 9 leaves
    // three old cells behind it, so whoever reads m_cells must stay below m_cellCount.
    if (m_cells.size() < m_cellCount)
        m_cells.resize(m_cellCount);
    for (std::size_t i = 0; i < m_cellCount; ++i) {
        Cell& c = m_cells[i];
        c.bytes.clear();
        c.reported = false;
        c.lacking = false;
        c.written = trimBlanks(row.cells[i]);
        // The cell of an ignored column stays without bytes and is not marked as lacking, so it
        // raises no problem. Encoding is done here once per cell, however many fields take the
        // column.
        if (m_plan.roleOf(i) != ImportPlan::Role::Ignored && !c.written.empty())
            c.lacking = !m_bytes.append(c.bytes, c.written, m_plan.encoding);
    }
}

void RowConverter::fillFields() {
    for (std::size_t f = 0; f + 1 < FieldCount; ++f) {
        std::string& v = m_values[f];
        v.clear();
        for (const PlanSource& s : m_plan.sources[f]) {
            const std::string* part = &s.bytes;
            if (!s.constant) {
                // A row may be shorter than the plan expects; a column it does not have adds
                // nothing, where reading on would give a former row's cell.
                if (static_cast<std::size_t>(s.column) >= m_cellCount)
                    continue;
                part = &m_cells[static_cast<std::size_t>(s.column)].bytes;
            }
            // Empty parts are passed over before the blank is added, so "12", "" and "1901" join
            // as "12 1901" with one blank.
            if (part->empty())
                continue;
            if (!v.empty())
                v += ' ';
            v += *part;
        }
    }
}

void RowConverter::fillFrom(Field f, const std::string& combined) {
    // Being mapped is not enough: where the field's own column is empty in this row, the part
    // taken from the combined field fills it.
    m_columns[indexOf(f)] = m_plan.mapped[indexOf(f)] && !value(f).empty() ? value(f) : combined;
}

// The column must be below m_cellCount; it is not checked here, and both callers loop within that
// bound.
bool RowConverter::keptIn(std::size_t column) const {
    return m_plan.roleOf(column) == ImportPlan::Role::Kept && !m_cells[column].bytes.empty();
}

void RowConverter::fillColumns() {
    for (std::string& c : m_columns)
        c.clear();
    for (const Field f : PlainFields)
        m_columns[indexOf(f)] = value(f);

    if (m_plan.mapped[indexOf(Field::Name)]) {
        const PersonName name = splitName(value(Field::Name));
        fillFrom(Field::Surname, name.surname);
        fillFrom(Field::Given, name.given);
    } else {
        m_columns[indexOf(Field::Surname)] = value(Field::Surname);
        m_columns[indexOf(Field::Given)] = value(Field::Given);
    }

    if (m_plan.mapped[indexOf(Field::Parents)]) {
        const Parents parents = splitParents(value(Field::Parents));
        fillFrom(Field::Father, parents.father);
        fillFrom(Field::Mother, parents.mother);
    } else {
        m_columns[indexOf(Field::Father)] = value(Field::Father);
        m_columns[indexOf(Field::Mother)] = value(Field::Mother);
    }
    // This runs after both ways of filling the parents, so a name from a column of its own and one
    // split from the combined field are treated alike. Names without a comma are left as they are.
    for (const Field f : {Field::Father, Field::Mother})
        if (m_columns[indexOf(f)].find(',') != std::string::npos)
            m_columns[indexOf(f)] = parentForRegister(m_columns[indexOf(f)]);

    // Without a combined date there is nothing to read, and the flag stays true so that report()
    // adds no date problem.
    m_dateRead = true;
    if (m_plan.mapped[indexOf(Field::DeathDate)]) {
        const DeathDate date = readDeathDate(value(Field::DeathDate), m_plan.dayFirst);
        m_dateRead = date.read;
        fillFrom(Field::DeathMonth, date.month);
        fillFrom(Field::DeathDay, date.day);
        fillFrom(Field::DeathYear, date.year);
    } else {
        for (const Field f : {Field::DeathMonth, Field::DeathDay, Field::DeathYear})
            m_columns[indexOf(f)] = value(f);
    }

    std::string& notes = m_columns[indexOf(Field::Notes)];
    notes = value(Field::Notes);
    // The kept columns follow the notes' own text in the order of the row: notes of "See p. 4" and
    // a column labelled "Plot" holding "12" give "See p. 4; Plot: 12". Without a label, the column
    // at index 4 is called "#5".
    for (std::size_t i = 0; i < m_cellCount; ++i) {
        if (!keptIn(i))
            continue;
        if (!notes.empty())
            notes += "; ";
        if (i < m_plan.keptLabels.size())
            notes += m_plan.keptLabels[i];
        else
            notes += '#' + std::to_string(i + 1);
        notes += ": ";
        notes += m_cells[i].bytes;
    }
}

// A column can feed several fields, and the mark on its cell lets it be reported once in a row,
// under the first field that asks. A constant has no such mark; it is reported for every row.
void RowConverter::reportLacking(int row, Field f, std::vector<ImportProblem>& problems) {
    for (const PlanSource& s : m_plan.sources[indexOf(f)]) {
        if (s.constant) {
            if (s.lacking)
                problems.push_back({row, f, ImportProblem::Kind::NotInWindows1252, s.utf8});
            continue;
        }
        if (static_cast<std::size_t>(s.column) >= m_cellCount)
            continue;
        Cell& c = m_cells[static_cast<std::size_t>(s.column)];
        if (c.lacking && !c.reported) {
            c.reported = true;
            problems.push_back(
                {row, f, ImportProblem::Kind::NotInWindows1252, toUtf8(c.written, m_plan.encoding)});
        }
    }
}

void RowConverter::reportLong(int row, Field f, std::vector<ImportProblem>& problems) {
    const std::string& text = m_columns[indexOf(f)];
    const std::size_t length =
        f == Field::Father || f == Field::Mother ? storedParentLength(text) : text.size();
    if (length > capacityOf(f))
        problems.push_back({row, f, ImportProblem::Kind::TooLong, {}});
}

// Problems come in the order of the register's fields, with a combined field just ahead of its
// first part. The order matters for the marks on the cells: a column that feeds both the full name
// and the surname is reported under the name. Kept columns are looked at last within the notes,
// after the notes' own sources.
void RowConverter::report(int row, std::vector<ImportProblem>& problems) {
    for (std::size_t k = 0; k < RegisterFieldCount; ++k) {
        const Field f = fieldAt(k);
        switch (f) {
        case Field::Surname: reportLacking(row, Field::Name, problems); break;
        case Field::Father: reportLacking(row, Field::Parents, problems); break;
        case Field::DeathMonth:
            reportLacking(row, Field::DeathDate, problems);
            if (!m_dateRead)
                problems.push_back({row, Field::DeathDate, ImportProblem::Kind::DateNotRead,
                                    registerToUtf8(m_columns[indexOf(Field::DeathMonth)])});
            break;
        default: break;
        }
        reportLacking(row, f, problems);
        if (f == Field::Notes) {
            for (std::size_t i = 0; i < m_cellCount; ++i) {
                Cell& c = m_cells[i];
                if (keptIn(i) && c.lacking && !c.reported) {
                    c.reported = true;
                    problems.push_back({row, Field::Notes, ImportProblem::Kind::NotInWindows1252,
                                        toUtf8(c.written, m_plan.encoding)});
                }
            }
        }
        // Month and day are not measured alone; their length is counted with the year's.
        if (f == Field::DeathMonth || f == Field::DeathDay)
            continue;
        if (f == Field::DeathYear) {
            // The three parts are shown, and cut, as one date.
            const std::size_t parts = m_columns[indexOf(Field::DeathMonth)].size() +
                                      m_columns[indexOf(Field::DeathDay)].size() +
                                      m_columns[indexOf(Field::DeathYear)].size();
            // The sum of the sizes and two blanks is the longest the joined date can be, so the
            // text is built only when that passes the capacity. "Mar", "5" and "1901" give 8 + 2 =
            // 10, the length of "Mar 5 1901". Trimming can bring it back under the limit: with
            // month and day empty, only the year's own length counts.
            if (parts + 2 > capacityOf(Field::DeathYear)) {
                m_scratch = text::trimBothView(m_columns[indexOf(Field::DeathMonth)]);
                m_scratch += ' ';
                m_scratch += text::trimBothView(m_columns[indexOf(Field::DeathDay)]);
                m_scratch += ' ';
                m_scratch += text::trimBothView(m_columns[indexOf(Field::DeathYear)]);
                if (text::trimBothView(m_scratch).size() > capacityOf(Field::DeathYear))
                    problems.push_back({row, Field::DeathDate, ImportProblem::Kind::TooLong, {}});
            }
            continue;
        }
        reportLong(row, f, problems);
    }
}

void RowConverter::convert(const CsvRow& row, std::string& line, std::vector<ImportProblem>& problems) {
    readCells(row);
    fillFields();
    fillColumns();
    // An open quote concerns the row and not one field, so it is filed under Ignore and comes
    // before the row's other problems.
    if (row.quoteNotClosed)
        problems.push_back({row.number, Field::Ignore, ImportProblem::Kind::QuoteNotClosed, {}});
    report(row.number, problems);
    // The line is added to and not cleared, so a caller can gather many rows in one string.
    for (std::size_t k = 0; k < RegisterColumns; ++k) {
        appendQuoted(line, m_columns[k]);
        line += k + 1 < RegisterColumns ? "," : "\r\n";
    }
}

} // namespace transcription
