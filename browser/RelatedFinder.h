#pragma once

#include "RelatedIndex.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class RegisterBrowser;

// The related records of a register browser's records. The index behind them is built on the first
// question, not with the register (most sessions never ask), and kept with the register (Register::index).
// Answers are worked out afresh for each question, so they always follow the current order. When memory runs
// out (std::bad_alloc) in a question, nothing has changed: an index is put in place only once it is whole,
// and the next question builds it again.
class RelatedFinder {
public:
    // The related records of one record, numbered by the current order.
    struct Related {
        std::optional<readings::YearRange> born;
        // Positions in the current order by kind, each group ascending.
        std::array<std::vector<int>, RelatedKindCount> positions;

        const std::vector<int>& group(RelatedKind kind) const {
            return positions[static_cast<std::size_t>(kind)];
        }
        // True when no group holds a record.
        bool empty() const;
    };

    explicit RelatedFinder(const RegisterBrowser& browser);

    // The record at `position` of the current order; nothing (no estimate either) for a position
    // outside the records.
    Related relatedAt(int position) const;
    // The record with this ordinal, its groups as record ordinals (ascending): for keeping the records
    // across a re-sort (RegisterBrowser::recordSet makes a record set of a group for export and print).
    RelatedRecords relatedTo(std::uint32_t ordinal) const;

    // Whether the index of the register in place has been built.
    bool isBuilt() const;
    // The bytes the index holds; 0 before it is built.
    std::size_t memoryBytes() const;

private:
    const RelatedIndex& index() const;

    const RegisterBrowser& m_browser;
};
