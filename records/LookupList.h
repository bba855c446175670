#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class Collation;

// A sorted list of distinct texts: a text that compares equal (by the collation) to one already
// there is dropped, so the form met first stays. Ordered by precomputed collation keys.
class LookupList {
public:
    explicit LookupList(const Collation& collation) : m_collation(&collation) {}

    void add(std::string_view text);
    std::vector<std::string> entries() const;
    bool empty() const { return m_byKey.empty(); }
    std::size_t size() const { return m_byKey.size(); }

private:
    const Collation* m_collation;
    std::map<std::string, std::string> m_byKey;   // sort key -> first form met
    std::unordered_set<std::string> m_seenForms;  // exact byte forms already looked at
};
