/*
 * Sets headings and entries into pages of two columns and passes each finished page to a sink. The
 * constructor sends the title page at once; add then places each item at m_y in m_column, after
 * makeRoom has moved on to the next column or page where needed. y grows downwards from the page's
 * top. The page being filled stays in m_page until the next one starts or finish is called, so
 * finish must follow the last add. Once the sink answers false, m_ok stays false and add and
 * finish give up.
 */
#include "IndexLayout.h"

#include <algorithm>

namespace {

constexpr double Margin = 48;
constexpr double Top = 44;     // the running head's baseline
constexpr double BodyTop = 62; // the first line's top
constexpr double Bottom = 40;  // the page number's baseline above the page's foot
constexpr double Gutter = 18;
constexpr double HeadSize = 9;
constexpr double HeadingSize = 9;
constexpr double RefWidth = 36;  // "2/059/20" right-aligned in it, at the column's right
constexpr double YearWidth = 22; // "1915" right-aligned before it
constexpr double Indent = 10;    // a name's further lines
constexpr double Ascent = 0.75;  // of the size: where the baseline stands below a line's top

double width(const std::string& text, pdf::Font font, double size) {
    return pdf::textWidth(text, font, size);
}

// A text cut at its blanks into lines that fit the width (a word too long for a line has one of its own).
std::vector<std::string> wrap(const std::string& text, pdf::Font font, double size, double lineWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    // The <= lets an empty text through once, and the push after the loop gives one empty line for
    // it.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string tried = line.empty() ? word : line + " " + word;
        // The test for an empty line keeps a first word that is too wide from pushing an empty
        // line before it.
        if (!line.empty() && width(tried, font, size) > lineWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

} // namespace

IndexLayout::IndexLayout(IndexPaper paper, IndexTitlePage title, std::string runningTitle,
                         bool bookmarkInitials, PageSink sink)
    : m_paper(paper), m_runningTitle(std::move(runningTitle)), m_bookmarkInitials(bookmarkInitials),
      m_sink(std::move(sink)) {
    // The title page.
    m_page = {};
    // The title page takes a number from the same count as the index pages, though endPage alone
    // prints one.
    m_page.number = ++m_pageNumber;
    double y = m_paper.height * 0.28;
    const double textWidth = m_paper.width - 2 * Margin;
    for (const std::string& line : wrap(title.title, pdf::Font::Bold, 22, textWidth)) {
        place(Margin, line, pdf::Font::Bold, 22);
        // place works from m_y, which the title page does not use, so the baseline it set is
        // replaced by y.
        m_page.texts.back().baseline = y;
        y += 28;
    }
    // y is already 28 below the last title line, so y - 14 puts the rule halfway down that step.
    m_page.rules.push_back({Margin, y - 14, m_paper.width - Margin, y - 14});
    y += 14;
    for (const std::string& line : title.lines) {
        for (const std::string& part : wrap(line, pdf::Font::Regular, 11, textWidth)) {
            place(Margin, part, pdf::Font::Regular, 11);
            m_page.texts.back().baseline = y;
            y += 16;
        }
        y += 6;
    }
    m_ok = m_sink(m_page);
}

double IndexLayout::columnLeft() const {
    // On a paper 612 wide a column has (612 - 96 - 18) / 2 = 249, and the second one starts at 48
    // + 249 + 18 = 315.
    const double columnWidth = (m_paper.width - 2 * Margin - Gutter) / 2;
    return Margin + m_column * (columnWidth + Gutter);
}

void IndexLayout::place(double x, const std::string& text, pdf::Font font, double size) {
    // Takes m_y as the line's top and leaves it there; callers move it on. At m_y 62 and size 9
    // the baseline is 68.75.
    m_page.texts.push_back({x, m_y + size * Ascent, text, font, size});
}

void IndexLayout::placeRight(double right, const std::string& text, pdf::Font font, double size) {
    place(right - width(text, font, size), text, font, size);
}

bool IndexLayout::startPage() {
    // Throws away what m_page held, so a page in progress must have gone through endPage before.
    m_page = {};
    m_page.number = ++m_pageNumber;
    m_column = 0;
    m_y = BodyTop;
    m_open = true;
    // Cleared so that the running head spans the surnames of this page alone.
    m_firstSurname.clear();
    m_lastSurname.clear();
    return true;
}

bool IndexLayout::endPage() {
    // With no page open there is nothing to send and the sink's last answer stands.
    if (!m_open)
        return m_ok;
    m_open = false;
    // The running head: the title, and the surnames the page runs from and to.
    const double right = m_paper.width - Margin;
    m_page.texts.push_back({Margin, Top, m_runningTitle, pdf::Font::Bold, HeadSize});
    // The head is made last because the surname the page runs to is known only once the page is
    // full. A page with one surname shows it once.
    std::string span = m_firstSurname;
    if (!m_lastSurname.empty() && m_lastSurname != m_firstSurname)
        span += " \x96 " + m_lastSurname;
    m_page.texts.push_back(
        {right - width(span, pdf::Font::Regular, HeadSize), Top, span, pdf::Font::Regular, HeadSize});
    m_page.rules.push_back({Margin, Top + 5, right, Top + 5});
    const std::string number = std::to_string(m_page.number);
    m_page.texts.push_back({(m_paper.width - width(number, pdf::Font::Regular, HeadSize)) / 2,
                            m_paper.height - Bottom, number, pdf::Font::Regular, HeadSize});
    // After a failure the sink is not called again.
    m_ok = m_ok && m_sink(m_page);
    return m_ok;
}

bool IndexLayout::makeRoom(int lines) {
    if (!m_open)
        return startPage();
    // Keeps entries clear of the page number: on a height of 792 the lines must end by 736.
    const double bottom = m_paper.height - Bottom - 16;
    // Asks for all lines of an item together, so that it is not split between columns.
    if (m_y + lines * LineHeight <= bottom)
        return true;
    if (m_column == 0) {
        m_column = 1;
        m_y = BodyTop;
    } else {
        // The full page must be sent before startPage empties it.
        if (!endPage())
            return false;
        startPage();
    }
    // A place or a year that goes on in a new column says so at its top.
    if (!m_heading.empty()) {
        // Runs after the column has changed, so columnLeft already gives the new one. The row it
        // takes moves m_y and is not part of the lines asked for.
        place(columnLeft(), m_heading + " (continued)", pdf::Font::Bold, HeadingSize);
        m_y += LineHeight + 2;
    }
    return true;
}

std::vector<std::string> IndexLayout::wrapName(const std::string& name, double firstWidth,
                                               double restWidth) const {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    const auto fits = [&](const std::string& text) {
        // The first line shares its row with the year and the reference and so has its own width;
        // once a line is stored, restWidth applies.
        return width(text, pdf::Font::Regular, EntrySize) <= (lines.empty() ? firstWidth : restWidth);
    };
    while (start < name.size()) {
        std::size_t end = name.find(' ', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string word = name.substr(start, end - start);
        const std::string tried = line.empty() ? word : line + " " + word;
        // A word too wide by itself is taken whole here and shortened after the loop, so no empty
        // line comes before it.
        if (line.empty() || fits(tried)) {
            line = tried;
        } else {
            lines.push_back(line);
            line = word;
        }
        start = end + 1;
    }
    // Runs for an empty name too, so the result has at least one line and add can use lines[0].
    lines.push_back(line);
    // A word too long for any line is cut where it no longer fits.
    for (std::string& l : lines)
        while (l.size() > 1 && width(l, pdf::Font::Regular, EntrySize) > std::max(firstWidth, restWidth))
            l.pop_back();
    return lines;
}

bool IndexLayout::add(const IndexEntry& entry) {
    if (!m_ok)
        return false;
    const double columnWidth = (m_paper.width - 2 * Margin - Gutter) / 2;
    if (entry.kind == IndexEntry::Kind::Heading) {
        // Cleared before makeRoom, or a new column would open with the old heading and
        // "(continued)" just above the new one.
        m_heading.clear();
        // A heading with at least one entry below it in its column.
        if (!makeRoom(3))
            return false;
        if (m_y > BodyTop)
            m_y += 4;
        // Taken after the gap and before m_y moves on, so the bookmark leads to the top of the
        // heading.
        m_page.bookmarks.push_back({entry.text, m_y});
        place(columnLeft(), entry.text, pdf::Font::Bold, HeadingSize);
        m_y += LineHeight + 2;
        m_heading = entry.text;
        return true;
    }
    // In a column 249 wide the first line of a name gets 249 - 36 - 22 - 6 = 185, and further
    // lines get 239.
    const double nameWidth = columnWidth - RefWidth - YearWidth - 6;
    // Wrapping comes before makeRoom, which needs the number of lines.
    const std::vector<std::string> lines = wrapName(entry.text, nameWidth, columnWidth - Indent);
    if (!makeRoom(static_cast<int>(lines.size())))
        return false;
    // Read only after makeRoom, which may have changed the column.
    const double left = columnLeft();
    const double right = left + columnWidth;
    const std::string& surname = entry.surname.empty() ? entry.text : entry.surname;
    // Also after makeRoom: set earlier, the surname would land in the head of the page just ended,
    // or be cleared by startPage.
    if (m_firstSurname.empty())
        m_firstSurname = surname;
    m_lastSurname = surname;
    if (m_bookmarkInitials) {
        // Each initial's first entry; a name that sorts among other initials leads to none.
        if (m_initials.find(entry.initial) == std::string::npos) {
            // m_initials is not cleared with the page, so an initial met again on a later page
            // gets no second bookmark.
            m_initials.push_back(entry.initial);
            m_page.bookmarks.push_back({std::string(1, entry.initial), m_y});
        }
    }
    place(left, lines[0], pdf::Font::Regular, EntrySize);
    // With the column's right edge at 564 the year ends at 524 and the reference at 564.
    placeRight(right - RefWidth - 4, entry.year, pdf::Font::Regular, EntrySize);
    placeRight(right, entry.ref, pdf::Font::Regular, EntrySize);
    m_y += LineHeight;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        place(left + Indent, lines[i], pdf::Font::Regular, EntrySize);
        m_y += LineHeight;
    }
    return true;
}

bool IndexLayout::finish() {
    if (!m_ok)
        return false;
    // endPage also closes the page, so a second call does not send it again.
    return endPage();
}
