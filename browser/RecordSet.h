#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Some records of the register on view: the whole register, the record on view, the print list, the
// Find window's matches. It holds the records themselves (by Ordinal), not where they stand, so it
// stays right when the register is sorted again; the browser turns it into positions of the order of
// the moment (RegisterBrowser::positionsOf). A set made for one register means nothing once another
// is in place: the browser then finds no records in it.
class RecordSet {
public:
    // InCurrentOrder: the records stand in the browser's current order, whatever it is when they are
    // used. AsListed: they stand as they were gathered (the print list), a record listed twice twice.
    enum class Order { InCurrentOrder, AsListed };

    RecordSet() = default;
    RecordSet(std::uint64_t registerGeneration, std::vector<std::uint32_t> ordinals,
              Order order = Order::InCurrentOrder)
        : m_registerGeneration(registerGeneration), m_ordinals(std::move(ordinals)), m_order(order) {}

    // The register it was made for (RegisterBrowser::registerGeneration()).
    std::uint64_t registerGeneration() const { return m_registerGeneration; }
    const std::vector<std::uint32_t>& ordinals() const { return m_ordinals; }
    Order order() const { return m_order; }
    bool empty() const { return m_ordinals.empty(); }
    std::size_t size() const { return m_ordinals.size(); }

    bool operator==(const RecordSet&) const = default;

private:
    std::uint64_t m_registerGeneration = 0;
    std::vector<std::uint32_t> m_ordinals;
    Order m_order = Order::InCurrentOrder;
};
