#pragma once

#include "IndexLayout.h"
#include "IndexPdf.h"
#include "PagedDocument.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

// The printed index as a paged document for a printer: the pages the PDF writer (IndexPdf.h) writes,
// drawn in the standard PDF faces as the printer has them. Pages are laid out from the first entry on
// as they are asked for: a print, which asks for them in order, lays the index out once and holds one
// page at a time; a page before those laid out starts the layout again. The count is a layout of its
// own that keeps no page. The entries and options must outlive the document.
class IndexDocument {
public:
    // pageDevice: the printer the pages are drawn on, for its resolution and its printable area.
    IndexDocument(const std::vector<IndexEntry>& entries, const IndexPdfOptions& options,
                  std::function<const QPrinter&()> pageDevice);
    IndexDocument(const IndexDocument&) = delete;
    IndexDocument& operator=(const IndexDocument&) = delete;

    std::size_t count();
    // Page i (from 0), or nullptr past the last.
    const IndexPage* page(std::size_t i);
    // The document's pages, drawn from this.
    PagedDocument pages();

private:
    IndexLayout makeLayout(IndexLayout::PageSink sink) const;
    bool draw(QPainter& painter, std::size_t i);

    const std::vector<IndexEntry>& m_entries;
    const IndexPdfOptions& m_options;
    std::function<const QPrinter&()> m_pageDevice;
    std::optional<std::size_t> m_count;
    std::unique_ptr<IndexLayout> m_layout;
    std::deque<IndexPage> m_ready; // pages m_first, m_first + 1, ... laid out and not yet let go
    std::size_t m_first = 0;
    std::size_t m_next = 0; // the next entry to lay out
    bool m_finished = false;
};
