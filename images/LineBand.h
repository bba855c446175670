#pragma once

#include "TDeathRecord.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

// Where a record stands in the books, as numbers: book 1, page 12 ("012"), line 3. Nothing when a
// field holds anything but digits (blanks around them aside), or none.
struct PagePlace {
    int book = 0;
    int page = 0;
    int line = 0;
    bool operator==(const PagePlace&) const = default;
};
std::optional<int> placeNumber(std::string_view text);
std::optional<PagePlace> placeOf(const TDeathRecord& record);

// The ruled part of a book's pages, where the lines are written: its top and bottom edge as fractions
// of the page's height (0 the top of the image, 1 its foot), as the user set them once for the book by
// dragging two guides over any of its pages. The defaults suit a page with a heading above its lines.
struct Guides {
    static constexpr double DefaultTop = 0.14;
    static constexpr double DefaultBottom = 0.93;
    // The guides never come closer than this, so that every line keeps some height.
    static constexpr double LeastGap = 0.02;

    double top = DefaultTop;
    double bottom = DefaultBottom;

    bool operator==(const Guides&) const = default;
    // The guides put in order and kept on the page, at least LeastGap apart; nothing for values that
    // are not numbers.
    static std::optional<Guides> fitted(double top, double bottom);
};

// The band a line takes on its page, as fractions of the page's height: the lines of a page share the
// space between the guides evenly, as many as the highest line number the register gives the page.
struct Band {
    double top = 0;
    double bottom = 0;
    bool operator==(const Band&) const = default;
};
// Nothing when line is not one of 1..lines.
std::optional<Band> bandOf(int line, int lines, const Guides& guides);

// The highest line number of each page of a register, from its records.
class PageLines {
public:
    PageLines() = default;
    explicit PageLines(const RecordList& records);
    // 0 for a page no record names.
    int highest(int book, int page) const;

private:
    std::unordered_map<std::uint64_t, int> m_highest;
};
