#include "RegisterMarks.h"

#include "Cp1252.h"
#include "Folding.h"

#include <algorithm>
#include <memory>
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

// A filter made ready once for a whole list.
struct RegisterMarks::Matcher {
    explicit Matcher(const MarkFilter& f)
        : filter(f), foldedText(f.noteText.isEmpty() ? std::string() : folding::foldText(f.noteText)) {}
    bool operator()(const Stored& s) const {
        return (!filter.star || s.mark.star == *filter.star) &&
               (!filter.status || s.mark.status == *filter.status) &&
               (foldedText.empty() || s.foldedNote.find(foldedText) != std::string::npos);
    }
    const MarkFilter& filter;
    std::string foldedText;
};

RegisterMarks::RegisterMarks(MarkDatabase& db, QString registerId, RecordList fileOrder)
    : m_db(db), m_registerId(std::move(registerId)), m_fileOrder(std::move(fileOrder)),
      m_byOrdinal(m_fileOrder.size(), nullptr) {
    m_byLine.reserve(m_fileOrder.size());
    for (std::uint32_t o = 0; o < m_fileOrder.size(); ++o) {
        const TDeathRecord& r = *m_fileOrder[o];
        m_byLine.push_back({lineHash(r.Book(), r.Page(), r.Line()), o});
    }
    std::sort(m_byLine.begin(), m_byLine.end());
    load();
}

MarkKey RegisterMarks::keyOf(const TDeathRecord& r) {
    return {cp1252::decode(r.Book()), cp1252::decode(r.Page()), cp1252::decode(r.Line()),
            cp1252::decode(r.Surname()), cp1252::decode(r.GivenNames())};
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

void RegisterMarks::load() {
    m_dataVersion = m_db.dataVersion();
    MarkDatabase::Read read = m_db.marksOf(m_registerId);
    m_loadError = read.error;
    m_marks.clear();
    std::fill(m_byOrdinal.begin(), m_byOrdinal.end(), nullptr);
    for (const Mark& m : read.marks)
        put(m);
}

bool RegisterMarks::refresh() {
    const std::optional<qint64> version = m_db.dataVersion();
    if (!version || version == m_dataVersion)
        return false;
    load();
    return true;
}

void RegisterMarks::forget(const MarkKey& key) {
    const auto it = m_marks.find(key);
    if (it == m_marks.end())
        return;
    for (std::uint32_t o : it->second.ordinals)
        m_byOrdinal[o] = nullptr;
    m_marks.erase(it);
}

void RegisterMarks::put(const Mark& mark) {
    forget(mark.key);
    if (mark.isEmpty())
        return;
    Stored stored{mark, folding::foldText(mark.note), ordinalsOf(mark.key)};
    const Stored& s = m_marks.emplace(mark.key, std::move(stored)).first->second;
    for (std::uint32_t o : s.ordinals)
        m_byOrdinal[o] = &s;
}

const Mark* RegisterMarks::markOf(std::uint32_t ordinal) const {
    const Stored* s = ordinal < m_byOrdinal.size() ? m_byOrdinal[ordinal] : nullptr;
    return s ? &s->mark : nullptr;
}

int RegisterMarks::sharingRecords(std::uint32_t ordinal) const {
    if (ordinal >= m_fileOrder.size())
        return 0;
    return static_cast<int>(ordinalsOf(keyOf(*m_fileOrder[ordinal])).size());
}

MarkWrite RegisterMarks::write(const MarkKey& key, const MarkChange& change) {
    MarkWrite w = m_db.change(m_registerId, key, change);
    if (w.outcome != MarkWrite::Outcome::Failed)
        put(w.stored.value_or(Mark{key, false, MarkStatus::None, {}}));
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
    const Mark* m = markOf(ordinal);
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

std::vector<RegisterMarks::Entry> RegisterMarks::list(const PositionOf& positionOf,
                                                      const MarkFilter& filter) const {
    const Matcher matches(filter);
    std::vector<Entry> entries;
    for (const auto& [key, stored] : m_marks) {
        if (!matches(stored))
            continue;
        for (std::uint32_t o : stored.ordinals)
            if (const int p = positionOf(o); p >= 0)
                entries.push_back({p, o, &stored.mark});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.position < b.position; });
    return entries;
}

std::vector<std::uint32_t> RegisterMarks::ordinals(const MarkFilter& filter) const {
    const Matcher matches(filter);
    std::vector<std::uint32_t> out;
    for (const auto& [key, stored] : m_marks)
        if (matches(stored))
            out.insert(out.end(), stored.ordinals.begin(), stored.ordinals.end());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<const Mark*> RegisterMarks::movedOrChanged(const MarkFilter& filter) const {
    const Matcher matches(filter);
    std::vector<const Mark*> out;
    for (const auto& [key, stored] : m_marks)
        if (stored.ordinals.empty() && matches(stored))
            out.push_back(&stored.mark);
    const auto fields = [](const Mark* m) {
        return std::tie(m->key.book, m->key.page, m->key.line, m->key.surname, m->key.givenNames);
    };
    std::sort(out.begin(), out.end(), [&](const Mark* a, const Mark* b) { return fields(a) < fields(b); });
    return out;
}

std::vector<Mark> RegisterMarks::allMarks(const PositionOf& positionOf) const {
    std::vector<Mark> out;
    // A mark shared by several records is written once, where the first of them stands.
    std::unordered_set<const Mark*> written;
    for (const Entry& e : list(positionOf))
        if (written.insert(e.mark).second)
            out.push_back(*e.mark);
    for (const Mark* m : movedOrChanged())
        out.push_back(*m);
    return out;
}

MergeReport RegisterMarks::importMarks(std::vector<Mark> incoming, MergePreference prefer) {
    const auto failure = [](const MarkProblem& error) { return MergeReport{error, 0, 0, 0, {}, {}}; };
    std::vector<MarkKey> unmatched;
    std::vector<Mark> matched;
    std::unordered_set<MarkKey, MarkKeyHash> taken;
    for (Mark& m : incoming) {
        const std::optional<QString> note = cleanNote(m.note);
        if (!note)
            return failure(MarkProblem{.what = MarkProblem::What::ImportNoteTooLong});
        m.note = *note;
        // A mark is kept under the record it fits, as the register writes its key; one that fits none is
        // only reported.
        std::optional<MarkKey> key = recordKeyFor(m.key);
        if (!key) {
            unmatched.push_back(std::move(m.key));
            continue;
        }
        if (!taken.insert(*key).second)
            return failure(MarkProblem{.what = MarkProblem::What::TwoMarksOneRecord, .key = *key});
        m.key = std::move(*key);
        matched.push_back(std::move(m));
    }
    refresh();
    MergeReport report = m_db.merge(m_registerId, matched, prefer);
    if (!report.ok())
        return report;
    report.unmatched = std::move(unmatched);
    load();
    return report;
}

RegisterMarks::PositionOf RegisterMarks::positionsIn(const RecordList& order) {
    auto positions = std::make_shared<std::vector<int>>(order.size(), -1);
    for (std::size_t p = 0; p < order.size(); ++p) {
        const std::uint32_t o = order[p]->Ordinal;
        if (o >= positions->size())
            positions->resize(o + 1, -1);
        (*positions)[o] = static_cast<int>(p);
    }
    return [positions](std::uint32_t ordinal) {
        return ordinal < positions->size() ? (*positions)[ordinal] : -1;
    };
}
