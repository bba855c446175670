#include "BoxLists.h"

#include "Collation.h"

namespace {

constexpr std::uint32_t None = 0xffffffffu;

// The box lists from a collation order: one entry per group of equal texts, the form met first
// (skipping the empty text where the list takes none).
std::vector<std::string_view> listOf(const TextInterner& texts, const Collation::Order& order,
                                     bool skipEmpty) {
    std::vector<std::string_view> list;
    std::uint32_t taken = None; // the rank whose entry is listed already
    for (const std::uint32_t id : order.sorted) {
        const std::uint32_t rank = order.rankOf[id];
        if (rank == taken || (skipEmpty && texts.text(id).empty()))
            continue;
        list.push_back(texts.text(id));
        taken = rank;
    }
    return list;
}

// A first entry that mentions "Unknown" goes to the end of the box; only the first is looked at.
void unknownLast(std::vector<std::string_view>& items) {
    if (!items.empty() && items.front().find("Unknown") != std::string_view::npos) {
        const std::string_view first = items.front();
        items.erase(items.begin());
        items.push_back(first);
    }
}

} // namespace

void buildBoxLists(LoadedRegister& reg, const Collation& collation,
                   std::array<Collation::Order, 4> listOrders) {
    reg.pages = listOf(reg.pageTexts, listOrders[0], false);
    reg.mothers = listOf(reg.keys[TabMother].texts(), reg.keys[TabMother].order(collation), true);
    unknownLast(reg.mothers);
    reg.fathers = listOf(reg.keys[TabFather].texts(), reg.keys[TabFather].order(collation), true);
    unknownLast(reg.fathers);
    reg.places = listOf(reg.placeTexts, listOrders[1], false);
    reg.interments = listOf(reg.intermentTexts, listOrders[2], false);
    reg.years = listOf(reg.yearTexts, listOrders[3], false);
}
