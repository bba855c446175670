/*
 * Keeps one import consistent while its options and profile are edited. An edit rereads the bytes
 * if the options moved, alters m_profile and ends in changed(), which rebuilds the plan, drops the
 * cached report and raises the revision. Row queries parse single rows again from the offsets in
 * m_rows and convert them with the current plan; the report and the written register run over the
 * whole file. read() has to come before changed(), since the plan is made from the new
 * transcription's columns, encoding and day order.
 */
#include "ImportSession.h"

#include "ProfileGuess.h"
#include "RowConverter.h"

#include <algorithm>

namespace transcription {

namespace {

// The first part naming the column, as (field entry, part) indexes.
std::optional<std::pair<std::size_t, std::size_t>> partNaming(const Profile& p, const Columns& columns,
                                                              int column) {
    for (std::size_t f = 0; f < p.fields.size(); ++f)
        for (std::size_t k = 0; k < p.fields[f].parts.size(); ++k)
            if (columnOf(p.fields[f].parts[k], columns) == column)
                return std::make_pair(f, k);
    return std::nullopt;
}

} // namespace

ImportSession::ImportSession(std::shared_ptr<const std::string> raw, const ReadingOptions& given)
    : m_raw(std::move(raw)) {
    read(given);
    m_profile = guessProfile(*m_transcription, m_given).profile;
    changed();
}

// Replaces the transcription and the row index together but leaves the old profile and plan
// standing, so a caller must go on to changed(). Cells are not stored, just where each row starts.
void ImportSession::read(const ReadingOptions& given) {
    m_given = given;
    m_transcription = std::make_unique<Transcription>(m_raw, given);
    m_rows.clear();
    m_transcription->eachRow([this](const CsvRow& row) { m_rows.push_back({row.start, row.number}); });
}

void ImportSession::changed() {
    m_profile.options = m_given;
    // Plan errors are not looked at here; setOptions and loadProfile test the profile against the
    // file before they call this.
    m_plan = makePlan(m_profile, m_transcription->columns(), m_transcription->encoding(),
                      m_transcription->dayFirst())
                 .plan;
    m_outcome.reset();
    ++m_revision;
}

void ImportSession::setOptions(const ReadingOptions& given) {
    read(given);
    const Transcription& t = *m_transcription;
    // Another delimiter or header setting can make named columns vanish. The profile is then
    // guessed afresh, which drops earlier choices and constants.
    if (!makePlan(m_profile, t.columns(), t.encoding(), t.dayFirst()).ok())
        m_profile = guessProfile(t, m_given).profile;
    changed();
}

std::optional<std::size_t> ImportSession::rowNumbered(int number) const {
    // Relies on m_rows rising by number. Blank rows leave gaps, hence the equality test: with rows
    // numbered 2, 3 and 5, asking for 4 lands on 5 and gives nothing, while 5 gives index 2.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), number,
                                     [](const RowStart& r, int n) { return r.number < n; });
    if (it == m_rows.end() || it->number != number)
        return std::nullopt;
    return static_cast<std::size_t>(it - m_rows.begin());
}

bool ImportSession::readRow(std::size_t row, CsvRow& out) const {
    if (row >= m_rows.size())
        return false;
    CsvCursor cursor(m_transcription->text(), m_transcription->delimiter(), m_rows[row].offset,
                     m_rows[row].number);
    return cursor.next(out);
}

std::vector<QString> ImportSession::cells(std::size_t row) const {
    std::vector<QString> cells;
    CsvRow r;
    if (readRow(row, r))
        for (std::string_view cell : r.cells)
            cells.push_back(decode(trimBlanks(cell), m_transcription->encoding()));
    return cells;
}

std::array<std::string, RegisterColumns> ImportSession::registerColumns(std::size_t row) const {
    CsvRow r;
    if (!readRow(row, r))
        return {};
    RowConverter converter(m_plan);
    std::string line;
    std::vector<ImportProblem> problems;
    // The line and the problems are thrown away; the call is made for the columns the converter
    // holds afterwards.
    converter.convert(r, line, problems);
    return converter.columns();
}

std::string ImportSession::registerLines(std::size_t first, std::size_t count) const {
    RowConverter converter(m_plan);
    std::string lines;
    std::vector<ImportProblem> problems;
    CsvRow r;
    // The end is cut to the row count: of 10 rows, first 8 and count 5 gives rows 8 and 9.
    for (std::size_t i = first; i < std::min(m_rows.size(), first + count); ++i)
        if (readRow(i, r))
            converter.convert(r, lines, problems);
    return lines;
}

ColumnChoice ImportSession::choice(int column) const {
    const auto at = partNaming(m_profile, m_transcription->columns(), column);
    if (!at)
        return ColumnChoice::kept();
    // A column left out is out, whatever else names it.
    for (const FieldSource& f : m_profile.fields)
        if (f.field == Field::Ignore)
            for (const SourcePart& p : f.parts)
                if (columnOf(p, m_transcription->columns()) == column)
                    return ColumnChoice::leftOut();
    // A column named under notes comes back as Kind::Field with Field::Notes, not as kept.
    return ColumnChoice::to(m_profile.fields[at->first].field);
}

void ImportSession::choose(int column, ColumnChoice choice) {
    const Columns& columns = m_transcription->columns();
    // Every field lets go of the column; a field left with nothing that had it goes too.
    std::vector<FieldSource>& fields = m_profile.fields;
    for (auto f = fields.begin(); f != fields.end();) {
        // Tells an entry emptied just now from one that had no parts before, such as "color =" in
        // a loaded profile, which stays.
        const std::size_t before = f->parts.size();
        std::erase_if(f->parts, [&](const SourcePart& p) { return columnOf(p, columns) == column; });
        if (f->parts.empty() && before > 0)
            f = fields.erase(f);
        else
            ++f;
    }
    if (choice.kind != ColumnChoice::Kind::Kept) {
        const Field field = choice.kind == ColumnChoice::Kind::LeftOut ? Field::Ignore : choice.field;
        const SourcePart part = sourceForColumn(columns, column);
        // Ignore is kept from matching, so a column left out gets an ignore entry of its own.
        auto entry = std::find_if(fields.begin(), fields.end(), [&](const FieldSource& f) {
            return f.field == field && field != Field::Ignore;
        });
        if (entry == fields.end()) {
            fields.push_back({field, {part}, 0});
        } else {
            // Before the first column after it; constants keep their places.
            const auto at = std::find_if(entry->parts.begin(), entry->parts.end(),
                                         [&](const SourcePart& p) { return columnOf(p, columns) > column; });
            // With parts for columns 1 and 4, column 2 goes between them; if no later column is
            // found, the part goes to the end.
            entry->parts.insert(at, part);
        }
    }
    changed();
}

std::vector<ProfileError> ImportSession::loadProfile(const QString& text) {
    const ProfileRead loaded = parseProfile(text);
    if (!loaded.ok())
        return loaded.errors;
    // The profile is tried on a separate reading under its own options, so both early returns
    // leave the session as it was.
    const Transcription candidate(m_raw, loaded.profile.options);
    const PlanResult plan =
        makePlan(loaded.profile, candidate.columns(), candidate.encoding(), candidate.dayFirst());
    if (!plan.ok())
        return plan.errors;
    read(loaded.profile.options);
    m_profile = loaded.profile;
    changed();
    return {};
}

QString ImportSession::profileText() const { return transcription::profileText(m_profile); }

// The reference holds until the next changed(), which destroys the cached report.
const ImportOutcome& ImportSession::outcome() const {
    if (!m_outcome) {
        ImportOutcome outcome;
        importRows(*m_transcription, m_plan, outcome);
        m_outcome = std::move(outcome);
    }
    return *m_outcome;
}

bool ImportSession::writeRegister(const RegisterSink& sink) const {
    ImportOutcome outcome;
    // Runs the import afresh for the sink; the outcome filled here is dropped and the cached
    // report stays untouched.
    return importRows(*m_transcription, m_plan, outcome, sink);
}

} // namespace transcription
