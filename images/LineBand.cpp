/*
 * Works out where a register line lies on its page's scan. Text fields become numbers through
 * placeNumber(), PageLines finds how many lines a page has, and bandOf() divides the space between
 * the guides evenly among them.
 */
#include "LineBand.h"

#include <algorithm>
#include <cmath>

namespace {

// The page goes through an unsigned 32-bit type so that a negative one could not spill into the
// book's half of the key.
std::uint64_t pageKey(int book, int page) {
    return (std::uint64_t(std::uint32_t(book)) << 32) | std::uint32_t(page);
}

} // namespace

std::optional<int> placeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Nine digits at most keep the sum within an int: 999999999 fits, while ten digits might not.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<PagePlace> placeOf(const TDeathRecord& record) {
    const std::optional<int> book = placeNumber(record.Book());
    const std::optional<int> page = placeNumber(record.Page());
    const std::optional<int> line = placeNumber(record.Line());
    if (!book || !page || !line)
        return std::nullopt;
    return PagePlace{*book, *page, *line};
}

std::optional<Guides> Guides::fitted(double top, double bottom) {
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return std::nullopt;
    if (top > bottom)
        std::swap(top, bottom);
    // The top is held back first, so that there is always room for LeastGap below it; 1.2 and 1.5
    // become 1 - LeastGap and 1.
    top = std::clamp(top, 0.0, 1.0 - LeastGap);
    bottom = std::clamp(bottom, top + LeastGap, 1.0);
    return Guides{top, bottom};
}

std::optional<Band> bandOf(int line, int lines, const Guides& guides) {
    if (lines < 1 || line < 1 || line > lines)
        return std::nullopt;
    const double height = (guides.bottom - guides.top) / lines;
    return Band{guides.top + (line - 1) * height, guides.top + line * height};
}

PageLines::PageLines(const RecordList& records) {
    for (const PDeathRecord record : records)
        if (const std::optional<PagePlace> place = placeOf(*record)) {
            // A page seen for the first time starts at 0; records without a full place are left
            // out.
            int& highest = m_highest[pageKey(place->book, place->page)];
            highest = std::max(highest, place->line);
        }
}

int PageLines::highest(int book, int page) const {
    const auto it = m_highest.find(pageKey(book, page));
    // For an unknown page the 0 makes bandOf() return nothing.
    return it == m_highest.end() ? 0 : it->second;
}
