#pragma once

#include "PersonCriteria.h"
#include "PersonIndex.h"
#include "Register.h"
#include "TDeathRecord.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class RegisterBrowser;

// The person search of a register browser: the last criteria and their matches, found through the
// register's search index (built on its first search, kept with the register).
// Matches are kept as records, so after a sort they are the same records in the new order. It follows
// the browser, and whoever shows the matches follows it: its signals come once the matches are those of
// the browser's order or register.
class PersonFinder : public QObject {
    Q_OBJECT

public:
    // A record that met the criteria, and where it stands in the browser's current order.
    struct Match {
        int position;
        std::uint32_t ordinal;
    };

    // What Find Next / Find Previous did.
    enum class Step { NoSearch, NoMatch, Shown };

    explicit PersonFinder(RegisterBrowser& browser);

    // Searches every record in the current order. Criteria that cannot be searched give their
    // problem and change nothing; otherwise the matches replace the last ones. When memory runs out
    // (std::bad_alloc) nothing has changed either. among, when given, keeps only those records (by
    // Ordinal; the marked ones, say): a criterion of its own, so the others may then all be empty.
    std::optional<CriteriaProblem>
    search(const PersonCriteria& criteria,
           const std::optional<std::vector<std::uint32_t>>& among = std::nullopt);
    // Forgets the last search and its matches (as before the first search); the index stays.
    void clear();

    // False before the first search and again once another register is in place.
    bool hasSearched() const;
    // The last criteria searched.
    const PersonCriteria& criteria() const { return m_criteria; }
    // The matches in the current order (position ascending); empty when there is no search.
    const std::vector<Match>& matches() const;
    // The record of a match, taken from the register, not from the current order.
    PDeathRecord record(const Match& match) const;
    // The row of matches() that stands at a position, -1 for none.
    int rowAt(int position) const;

    // Shows matches()[row] as a navigation step does.
    void showMatch(int row);
    // The first match behind (before) the record on view, wrapping around at the end (start).
    Step findNext();
    Step findPrevious();

signals:
    // The matches stand in another order (the browser's), or there are none: another register is in place.
    void reordered();
    void forgotten();

private:
    // Catches up with the browser: forgets everything for another register, renumbers for another order.
    void follow() const;
    Step step(bool forward);

    RegisterBrowser& m_browser;
    PersonCriteria m_criteria;
    mutable bool m_searched = false;
    mutable std::vector<Match> m_matches;
    std::weak_ptr<const Register> m_searchedIn; // the register the matches are of
    mutable bool m_renumber = false;            // the browser's order changed since they were numbered
};
