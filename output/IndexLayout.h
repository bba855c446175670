#pragma once

#include "PdfFontMetrics.h"

#include <functional>
#include <string>
#include <vector>

// The printed index set in pages: a title page, then two columns of entries a page under a running head
// (the title, the first and last surname of the page) with the page number at the foot. Pure layout: it
// places texts in points from the top left corner of the page and measures them with the metrics of the
// standard PDF fonts, so the PDF writer and a printer draw the same pages. Pages are handed on one at a
// time as they fill, so an index of a million records never holds more than one.
struct IndexEntry {
    enum class Kind { Heading, Record };
    Kind kind = Kind::Record;
    std::string text;    // a heading's label; a record's "Surname, Given Names" (Windows-1252)
    std::string year;    // a record's year of death, "-" when none
    std::string ref;     // a record's "B/P/L"
    std::string surname; // a record's surname as the running head names it ("(no name)" without one)
    char initial = '#';  // a record's initial for the bookmarks of the surname index: 'A' to 'Z' or '#'
};

// A4 or US Letter, in points.
struct IndexPaper {
    double width = 595.28;
    double height = 841.89;
    static IndexPaper a4() { return {595.28, 841.89}; }
    static IndexPaper letter() { return {612.0, 792.0}; }
};

struct IndexTitlePage {
    std::string title;              // Windows-1252
    std::vector<std::string> lines; // what the page says beneath it: counts, years, the date, how to read
};

struct PlacedText {
    double x = 0;        // left edge
    double baseline = 0; // from the top of the page
    std::string text;    // Windows-1252
    pdf::Font font = pdf::Font::Regular;
    double size = 8;
};

struct PlacedRule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // from the top left corner
};

struct IndexBookmark {
    std::string title; // Windows-1252
    double top = 0;    // where on its page it points, from the top
};

struct IndexPage {
    int number = 0; // 1 for the title page
    std::vector<PlacedText> texts;
    std::vector<PlacedRule> rules;
    std::vector<IndexBookmark> bookmarks;
};

class IndexLayout {
public:
    // Each page as it is complete; false from it stops the layout (add and finish return false).
    using PageSink = std::function<bool(const IndexPage&)>;
    // bookmarkInitials: a bookmark at each new initial of the surnames (the surname index); otherwise one
    // at each heading.
    IndexLayout(IndexPaper paper, IndexTitlePage title, std::string runningTitle, bool bookmarkInitials,
                PageSink sink);

    bool add(const IndexEntry& entry);
    // The last page, and the page count (the title page included).
    bool finish();
    int pages() const { return m_pageNumber; }

    static constexpr double EntrySize = 8;
    static constexpr double LineHeight = 10;

private:
    bool startPage();
    bool endPage();
    // Room for lines more in the column, or the next column or page.
    bool makeRoom(int lines);
    void place(double x, const std::string& text, pdf::Font font, double size);
    void placeRight(double right, const std::string& text, pdf::Font font, double size);
    double columnLeft() const;
    std::vector<std::string> wrapName(const std::string& name, double firstWidth, double restWidth) const;

    IndexPaper m_paper;
    std::string m_runningTitle;
    bool m_bookmarkInitials;
    PageSink m_sink;
    IndexPage m_page;
    int m_pageNumber = 0;
    int m_column = 0;
    double m_y = 0; // the next line's top
    bool m_open = false;
    bool m_ok = true;
    std::string m_firstSurname, m_lastSurname;
    std::string m_heading;  // the heading the entries now stand under
    std::string m_initials; // those bookmarked
};
