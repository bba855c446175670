#pragma once

#include "IndexLayout.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A PDF file written page by page as the pages come (IndexLayout's), so that only the pages' places in
// the file are kept, never their contents. Its text is set in the standard Helvetica faces with their
// WinAnsiEncoding, so it is searchable and copyable without embedded fonts; each page's bookmarks become
// the document's outline, and named destinations ("pdfinfo -dests" lists them).
class PdfDocument {
public:
    // Writes the bytes on; false from it is a failed write, which ends the document.
    using Sink = std::function<bool(std::string_view bytes)>;

    PdfDocument(Sink sink, IndexPaper paper);

    bool addPage(const IndexPage& page);
    // The pages tree, the outline, the document's title and date, the cross-reference table.
    bool finish(const QString& title, const QString& producer, int year, int month, int day);

private:
    bool write(std::string_view bytes);
    int newObject(); // its number, its offset where the file is now
    bool writeObject(int number, const std::string& body);

    Sink m_sink;
    IndexPaper m_paper;
    std::size_t m_offset = 0;
    std::vector<std::size_t> m_offsets{0}; // by object number; 0 is the free list's head
    std::vector<int> m_pages;              // the page objects, in order
    struct Mark {
        std::string title;
        int page;
        double top;
    };
    std::vector<Mark> m_marks;
    bool m_ok = true;
};
