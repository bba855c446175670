#pragma once

#include "Register.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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
    RecordSet(const RegisterPtr& reg, std::vector<std::uint32_t> ordinals,
              Order order = Order::InCurrentOrder)
        : m_register(reg), m_ordinals(std::move(ordinals)), m_order(order) {}

    // Whether the set was made for this register; a set of a register that is gone is of none.
    bool isOf(const Register& reg) const {
        const RegisterPtr own = m_register.lock();
        return own && own.get() == &reg;
    }
    const std::vector<std::uint32_t>& ordinals() const { return m_ordinals; }
    Order order() const { return m_order; }
    bool empty() const { return m_ordinals.empty(); }
    std::size_t size() const { return m_ordinals.size(); }

    bool operator==(const RecordSet& other) const {
        const bool sameRegister =
            !m_register.owner_before(other.m_register) && !other.m_register.owner_before(m_register);
        return sameRegister && m_ordinals == other.m_ordinals && m_order == other.m_order;
    }

private:
    std::weak_ptr<const Register> m_register; // not kept alive by a set made of it
    std::vector<std::uint32_t> m_ordinals;
    Order m_order = Order::InCurrentOrder;
};
