#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class Collation;

// A sorted list of distinct texts: a text that compares equal (by the collation) to one already
// there is dropped, so the form met first stays. Each new byte form gets its collation key once;
// the order and the duplicates are settled by those keys when the entries are taken.
class LookupList {
public:
    explicit LookupList(const Collation& collation) : m_collation(&collation) {}

    void add(std::string_view text);
    std::vector<std::string> entries() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Form {
        std::string key;
        std::string text; // kept in the order met, so equal keys keep the first form
    };

    const Collation* m_collation;
    std::unordered_set<std::string, Hash, std::equal_to<>> m_seenForms; // exact byte forms met
    std::vector<Form> m_forms;
};
