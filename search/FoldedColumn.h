#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One folded text per record, all in one buffer: each record's text followed by a separator byte,
// and the record's start offset beside it. The separator (0xFF) never occurs in UTF-8, so no
// folded needle can match across it: a search over the whole buffer finds only matches inside one
// record's text.
class FoldedColumn {
public:
    static constexpr char Separator = '\xFF';

    void reserve(std::size_t records, std::size_t bytes);
    // Starts the next record (and ends the one before); its text is then appended.
    void beginRecord();
    void append(std::string_view folded) { m_bytes.append(folded); }
    // Appends the folded fields (register bytes) separated by Separator, and gives each one's
    // folded text (valid until the next change to the column).
    void appendFoldedFields(std::span<const std::string_view> fields, std::span<std::string_view> folded);
    // Ends the column after the last record.
    void finish();

    std::size_t size() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    std::string_view at(std::size_t record) const {
        return std::string_view(m_bytes).substr(m_starts[record],
                                                m_starts[record + 1] - 1 - m_starts[record]);
    }

    // Sets `bit` in flags[record] for every record whose text holds the needle, in one scan of the
    // buffer. The needle must be UTF-8; flags holds one entry per record.
    void markContaining(std::string_view needle, std::vector<std::uint8_t>& flags, std::uint8_t bit) const;

private:
    std::string m_bytes;
    std::vector<std::uint32_t> m_starts;
    bool m_open = false;
};
