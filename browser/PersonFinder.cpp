#include "PersonFinder.h"

#include "RegisterBrowser.h"

#include <algorithm>

PersonFinder::PersonFinder(RegisterBrowser& browser) : m_browser(browser) {
    connect(&browser, &RegisterBrowser::orderChanged, this, [this] {
        m_renumber = true;
        emit reordered();
    });
    connect(&browser, &RegisterBrowser::registerSwapped, this, [this] {
        follow();
        emit forgotten();
    });
}

void PersonFinder::follow() const {
    if (m_searched && m_searchedIn.lock().get() != &m_browser.currentRegister()) {
        // Another register is in place: the search of the one before is gone.
        m_searched = false;
        m_matches.clear();
        m_renumber = false;
        return;
    }
    if (!m_renumber)
        return;
    // Only the first positionOf() can run out of memory (it builds its table), before any match has
    // changed; the new order counts as followed once all are renumbered.
    for (Match& m : m_matches)
        m.position = m_browser.positionOf(m.ordinal);
    std::sort(m_matches.begin(), m_matches.end(),
              [](const Match& a, const Match& b) { return a.position < b.position; });
    m_renumber = false;
}

void PersonFinder::clear() {
    follow();
    const bool had = m_searched;
    m_searched = false;
    m_matches.clear();
    m_criteria = {};
    if (had)
        emit m_browser.recordSetsChanged();
}

std::optional<CriteriaProblem> PersonFinder::search(const PersonCriteria& criteria,
                                                    const std::optional<std::vector<std::uint32_t>>& among) {
    follow();
    // Without any other criterion, the index matches every record and among alone chooses.
    if (std::optional<CriteriaProblem> problem = validateCriteria(criteria);
        problem && !(among && problem->criterion == Criterion::None))
        return problem;
    // Everything is made aside and put in place at the end without allocating, so a search that runs
    // out of memory leaves the last one as it was (an index once built stays: it is whole).
    const Register& reg = m_browser.currentRegister();
    PersonIndex& index = reg.index<PersonIndex>([&reg] { return PersonIndex(reg.fileOrder()); });
    const RecordList& records = m_browser.records();
    std::vector<std::uint32_t> ordinals;
    ordinals.reserve(records.size());
    for (PDeathRecord rec : records)
        ordinals.push_back(rec->Ordinal);
    const std::vector<int> positions = index.search(PersonIndex::prepare(criteria), ordinals);
    std::vector<bool> kept;
    if (among) {
        kept.assign(ordinals.size(), false);
        for (std::uint32_t o : *among)
            if (o < kept.size())
                kept[o] = true;
    }
    std::vector<Match> matches;
    matches.reserve(positions.size());
    for (int p : positions) {
        const std::uint32_t ordinal = ordinals[static_cast<std::size_t>(p)];
        if (!among || kept[ordinal])
            matches.push_back({p, ordinal});
    }
    m_matches.swap(matches);
    m_criteria = criteria; // copies of texts share them: nothing to allocate
    m_searched = true;
    m_searchedIn = m_browser.sharedRegister();
    m_renumber = false;
    emit m_browser.recordSetsChanged();
    return std::nullopt;
}

bool PersonFinder::hasSearched() const {
    follow();
    return m_searched;
}

const std::vector<PersonFinder::Match>& PersonFinder::matches() const {
    follow();
    return m_matches;
}

PDeathRecord PersonFinder::record(const Match& match) const {
    const RecordList& fileOrder = m_browser.currentRegister().fileOrder();
    return match.ordinal < fileOrder.size() ? fileOrder[match.ordinal] : nullptr;
}

int PersonFinder::rowAt(int position) const {
    const std::vector<Match>& all = matches();
    const auto it = std::lower_bound(all.begin(), all.end(), position,
                                     [](const Match& m, int p) { return m.position < p; });
    return it != all.end() && it->position == position ? static_cast<int>(it - all.begin()) : -1;
}

void PersonFinder::showMatch(int row) {
    const std::vector<Match>& all = matches();
    if (row >= 0 && row < static_cast<int>(all.size()))
        m_browser.goToPosition(all[static_cast<std::size_t>(row)].position);
}

PersonFinder::Step PersonFinder::step(bool forward) {
    if (!hasSearched())
        return Step::NoSearch;
    const std::vector<Match>& all = matches();
    if (all.empty())
        return Step::NoMatch;
    const int current = m_browser.curIndex();
    const auto byPosition = [](const Match& m, int p) { return m.position < p; };
    std::size_t row;
    if (forward) {
        // The first match after the current record, else the first of all.
        const auto it = std::lower_bound(all.begin(), all.end(), current + 1, byPosition);
        row = it == all.end() ? 0 : static_cast<std::size_t>(it - all.begin());
    } else {
        // The last match before the current record, else the last of all.
        const auto it = std::lower_bound(all.begin(), all.end(), current, byPosition);
        row = it == all.begin() ? all.size() - 1 : static_cast<std::size_t>(it - all.begin()) - 1;
    }
    m_browser.goToPosition(all[row].position);
    return Step::Shown;
}

PersonFinder::Step PersonFinder::findNext() { return step(true); }
PersonFinder::Step PersonFinder::findPrevious() { return step(false); }
