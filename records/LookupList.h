#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Collation;

// A sorted list of distinct texts: a text that compares equal (by the collation) to one already
// there is dropped, so the form met first stays. Texts are gathered in one buffer as they come;
// the order and the duplicates are settled once, when the entries are taken, collating each
// distinct byte form once.
class LookupList {
public:
    explicit LookupList(const Collation& collation) : m_collation(&collation) {}

    void add(std::string_view text);
    std::vector<std::string> entries() const;

private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::string_view textAt(std::size_t i) const { return {m_bytes.data() + m_spans[i].offset, m_spans[i].length}; }

    const Collation* m_collation;
    std::string m_bytes;       // every text added, one after the other, in the order met
    std::vector<Span> m_spans;
};
