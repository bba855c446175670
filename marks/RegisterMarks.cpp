#include "RegisterMarks.h"

#include "Cp1252.h"
#include "Folding.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include <xxhash.h>

namespace {

// A number of the register without its leading zeros, as withoutLeadingZeros (Mark.h) gives it.
std::string_view unpadded(std::string_view number) {
    std::size_t zeros = 0;
    while (zeros + 1 < number.size() && number[zeros] == '0')
        ++zeros;
    return number.substr(zeros);
}

// A record's book, page and line (without leading zeros) as one number, for the index; equal numbers
// are then compared byte by byte, so a collision costs a comparison, never a wrong answer.
std::uint64_t lineHash(std::string_view book, std::string_view page, std::string_view line) {
    std::string bytes;
    bytes.reserve(book.size() + page.size() + line.size() + 2);
    bytes.append(unpadded(book))
        .append(1, '\0')
        .append(unpadded(page))
        .append(1, '\0')
        .append(unpadded(line));
    return XXH3_64bits(bytes.data(), bytes.size());
}

MarkWrite failed(const MarkProblem& error) { return {MarkWrite::Outcome::Failed, error, std::nullopt}; }

} // namespace

// The records and moved marks a filter's note text keeps.
struct RegisterMarks::NoteMatches {
    bool all = true;
    std::vector<bool> records; // by Ordinal
    std::unordered_set<MarkKey, MarkKeyHash> moved;

    bool record(std::uint32_t o) const { return all || records[o]; }
    bool movedMark(const MarkKey& k) const { return all || moved.contains(k); }
};

RegisterMarks::RegisterMarks(MarkDatabase& db, QString registerId, RecordList fileOrder)
    : m_db(db), m_registerId(std::move(registerId)), m_fileOrder(std::move(fileOrder)) {
    m_byLine.reserve(m_fileOrder.size());
    for (std::uint32_t o = 0; o < m_fileOrder.size(); ++o) {
        const TDeathRecord& r = *m_fileOrder[o];
        m_byLine.push_back({lineHash(r.Book(), r.Page(), r.Line()), o});
    }
    std::sort(m_byLine.begin(), m_byLine.end());
}

MarkKey RegisterMarks::keyOf(const TDeathRecord& r) {
    return {cp1252::decode(r.Book()), cp1252::decode(r.Page()), cp1252::decode(r.Line()),
            cp1252::decode(r.Surname()), cp1252::decode(r.GivenNames())};
}

std::uint8_t RegisterMarks::stateOf(const Mark& m) {
    if (m.isEmpty())
        return 0;
    return static_cast<std::uint8_t>(Marked | (m.star ? Starred : 0) | (m.note.isEmpty() ? 0 : HasNote) |
                                     static_cast<int>(m.status) << StatusShift);
}

Mark RegisterMarks::fromState(MarkKey key, std::uint8_t state) {
    return {std::move(key), (state & Starred) != 0, static_cast<MarkStatus>(state >> StatusShift & 3), {}};
}

bool RegisterMarks::matches(std::uint8_t state, const MarkFilter& filter) {
    return (state & Marked) && (!filter.star || ((state & Starred) != 0) == *filter.star) &&
           (!filter.status || static_cast<MarkStatus>(state >> StatusShift & 3) == *filter.status);
}

std::vector<std::uint32_t> RegisterMarks::ordinalsOf(const MarkKey& key, bool paddedAlike) const {
    // A key with a character the code page lacks was never made from this register.
    const auto book = cp1252::encodeExact(key.book), page = cp1252::encodeExact(key.page),
               line = cp1252::encodeExact(key.line), surname = cp1252::encodeExact(key.surname),
               given = cp1252::encodeExact(key.givenNames);
    if (!book || !page || !line || !surname || !given)
        return {};
    const auto same = [paddedAlike](std::string_view a, std::string_view b) {
        return paddedAlike ? a == b : unpadded(a) == unpadded(b);
    };
    const std::uint64_t hash = lineHash(*book, *page, *line);
    std::vector<std::uint32_t> ordinals;
    for (auto it = std::lower_bound(m_byLine.begin(), m_byLine.end(), std::make_pair(hash, std::uint32_t(0)));
         it != m_byLine.end() && it->first == hash; ++it) {
        const TDeathRecord& r = *m_fileOrder[it->second];
        if (same(r.Book(), *book) && same(r.Page(), *page) && same(r.Line(), *line) &&
            r.Surname() == *surname && r.GivenNames() == *given)
            ordinals.push_back(it->second);
    }
    return ordinals; // in file order, as the index holds them
}

std::optional<MarkKey> RegisterMarks::recordKeyFor(const MarkKey& key) const {
    if (!ordinalsOf(key).empty())
        return key;
    // Written otherwise ("1" for page "001"): the record's own key, when only one fits.
    std::optional<MarkKey> found;
    for (std::uint32_t o : ordinalsOf(key, false)) {
        MarkKey k = keyOf(*m_fileOrder[o]);
        if (found && *found != k)
            return std::nullopt;
        found = std::move(k);
    }
    return found;
}

void RegisterMarks::ensureLoaded() const {
    if (!m_loaded)
        load();
}

void RegisterMarks::load() const {
    m_loaded = true;
    m_dataVersion = m_db.dataVersion();
    m_state.assign(m_fileOrder.size(), 0);
    m_moved.clear();
    m_markCount = 0;
    m_loadError =
        m_db.forEachMark(m_registerId, MarkDatabase::Reading::WithoutNotes, [this](Mark& m, bool hasNote) {
            const std::uint8_t state =
                static_cast<std::uint8_t>(stateOf(m) | (hasNote ? Marked | HasNote : 0));
            if (!(state & Marked))
                return true;
            ++m_markCount;
            const std::vector<std::uint32_t> ordinals = ordinalsOf(m.key);
            if (ordinals.empty())
                m_moved.push_back({std::move(m.key), state});
            for (std::uint32_t o : ordinals)
                m_state[o] = state;
            return true;
        });
    if (!m_loadError.isEmpty()) {
        m_state.assign(m_fileOrder.size(), 0);
        m_moved.clear();
        m_markCount = 0;
    }
    const auto fields = [](const Moved& m) {
        return std::tie(m.key.book, m.key.page, m.key.line, m.key.surname, m.key.givenNames);
    };
    std::sort(m_moved.begin(), m_moved.end(),
              [&](const Moved& a, const Moved& b) { return fields(a) < fields(b); });
}

const MarkProblem& RegisterMarks::loadError() const {
    ensureLoaded();
    return m_loadError;
}

std::size_t RegisterMarks::markCount() const {
    ensureLoaded();
    return m_markCount;
}

bool RegisterMarks::refresh() {
    if (!m_loaded)
        return false; // read afresh when first needed
    const std::optional<qint64> version = m_db.dataVersion();
    if (!version || version == m_dataVersion)
        return false;
    load();
    return true;
}

void RegisterMarks::put(const MarkKey& key, const std::optional<Mark>& stored) const {
    if (!m_loaded)
        return;
    const std::uint8_t state = stored ? stateOf(*stored) : 0;
    const std::vector<std::uint32_t> ordinals = ordinalsOf(key);
    bool had = false;
    if (ordinals.empty()) {
        const auto it =
            std::find_if(m_moved.begin(), m_moved.end(), [&](const Moved& m) { return m.key == key; });
        had = it != m_moved.end();
        if (had && state)
            it->state = state;
        else if (had)
            m_moved.erase(it);
        else if (state)
            m_moved.push_back({key, state});
    }
    for (std::uint32_t o : ordinals) {
        had = had || m_state[o] != 0;
        m_state[o] = state;
    }
    if (had && !state)
        --m_markCount;
    if (!had && state)
        ++m_markCount;
}

std::optional<Mark> RegisterMarks::markOf(std::uint32_t ordinal) const {
    if (ordinal >= m_fileOrder.size())
        return std::nullopt;
    // Before the marks are read (a command that changes one mark), the database is asked for this one.
    if (!m_loaded)
        return m_db.markOf(m_registerId, keyOf(*m_fileOrder[ordinal]));
    const std::uint8_t state = m_state[ordinal];
    if (!state)
        return std::nullopt;
    if (state & HasNote)
        if (std::optional<Mark> m = m_db.markOf(m_registerId, keyOf(*m_fileOrder[ordinal])))
            return m;
    return fromState(keyOf(*m_fileOrder[ordinal]), state);
}

bool RegisterMarks::isMarked(std::uint32_t ordinal) const {
    ensureLoaded();
    return ordinal < m_state.size() && m_state[ordinal] != 0;
}

int RegisterMarks::sharingRecords(std::uint32_t ordinal) const {
    if (ordinal >= m_fileOrder.size())
        return 0;
    return static_cast<int>(ordinalsOf(keyOf(*m_fileOrder[ordinal])).size());
}

MarkWrite RegisterMarks::write(const MarkKey& key, const MarkChange& change) {
    MarkWrite w = m_db.change(m_registerId, key, change);
    if (w.outcome != MarkWrite::Outcome::Failed)
        put(key, w.stored);
    return w;
}

MarkWrite RegisterMarks::change(std::uint32_t ordinal, MarkChange change) {
    if (ordinal >= m_fileOrder.size())
        return failed(MarkProblem{.what = MarkProblem::What::NoSuchRecord, .number = ordinal});
    return this->change(keyOf(*m_fileOrder[ordinal]), std::move(change));
}

MarkWrite RegisterMarks::change(const MarkKey& key, MarkChange change) {
    refresh();
    return write(key, change);
}

MarkWrite RegisterMarks::setStar(std::uint32_t ordinal, bool star) {
    return change(ordinal, {star, {}, {}, {}});
}

MarkWrite RegisterMarks::toggleStar(std::uint32_t ordinal) {
    refresh();
    const std::optional<Mark> m = markOf(ordinal);
    return setStar(ordinal, !(m && m->star));
}

MarkWrite RegisterMarks::setStatus(std::uint32_t ordinal, MarkStatus status) {
    return change(ordinal, {{}, status, {}, {}});
}

MarkWrite RegisterMarks::setNote(std::uint32_t ordinal, const QString& note) {
    return change(ordinal, {{}, {}, note, {}});
}

MarkWrite RegisterMarks::setNote(std::uint32_t ordinal, const QString& note, const QString& noteSeen) {
    return change(ordinal, {{}, {}, note, noteSeen});
}

MarkWrite RegisterMarks::clear(std::uint32_t ordinal) { return change(ordinal, MarkChange::clearAll()); }

MarkWrite RegisterMarks::clear(const MarkKey& key) {
    refresh();
    return write(key, MarkChange::clearAll());
}

RegisterMarks::NoteMatches RegisterMarks::noteMatches(const MarkFilter& filter) const {
    NoteMatches matches;
    if (filter.noteText.isEmpty())
        return matches;
    matches.all = false;
    matches.records.assign(m_fileOrder.size(), false);
    const std::string wanted = folding::foldText(filter.noteText);
    // The notes are read as a stream and folded one at a time.
    m_db.forEachMark(m_registerId, MarkDatabase::Reading::OnlyNoted, [&](Mark& m, bool) {
        if (folding::foldText(m.note).find(wanted) == std::string::npos)
            return true;
        const std::vector<std::uint32_t> ordinals = ordinalsOf(m.key);
        if (ordinals.empty())
            matches.moved.insert(m.key);
        for (std::uint32_t o : ordinals)
            matches.records[o] = true;
        return true;
    });
    return matches;
}

std::vector<std::uint32_t> RegisterMarks::list(const RecordList& order, const MarkFilter& filter) const {
    ensureLoaded();
    const NoteMatches notes = noteMatches(filter);
    std::vector<std::uint32_t> out;
    for (PDeathRecord rec : order) {
        const std::uint32_t o = rec->Ordinal;
        if (o < m_state.size() && matches(m_state[o], filter) && notes.record(o))
            out.push_back(o);
    }
    return out;
}

std::vector<std::uint32_t> RegisterMarks::ordinals(const MarkFilter& filter) const {
    return list(m_fileOrder, filter);
}

std::vector<Mark> RegisterMarks::movedOrChanged(const MarkFilter& filter) const {
    ensureLoaded();
    const NoteMatches notes = noteMatches(filter);
    std::vector<Mark> out;
    for (const Moved& m : m_moved)
        if (matches(m.state, filter) && notes.movedMark(m.key))
            out.push_back(m.state & HasNote
                              ? m_db.markOf(m_registerId, m.key).value_or(fromState(m.key, m.state))
                              : fromState(m.key, m.state));
    return out;
}

bool RegisterMarks::forEachMark(const RecordList& order,
                                const std::function<bool(const Mark&)>& visit) const {
    ensureLoaded();
    // A mark two records share is written once, where the first of them stands.
    std::unordered_set<MarkKey, MarkKeyHash> shared;
    for (PDeathRecord rec : order) {
        const std::uint32_t o = rec->Ordinal;
        if (o >= m_state.size() || !m_state[o])
            continue;
        if (sharingRecords(o) > 1 && !shared.insert(keyOf(*rec)).second)
            continue;
        const std::optional<Mark> m = markOf(o);
        if (!m || !visit(*m))
            return false;
    }
    for (const Mark& m : movedOrChanged())
        if (!visit(m))
            return false;
    return true;
}
