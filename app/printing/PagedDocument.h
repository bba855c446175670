#pragma once

#include <cstddef>
#include <functional>

class QPainter;

// A document of pages, drawn a page at a time: the record sheets, the list of records, the printed
// index and the statistics chart. The same document goes to a printer or a PDF file (PrintSurface::print)
// and to the print preview (PrintPreview), which draws only the page it shows; the layout of each page
// is a pure function of output/ (SheetLayout, ListLayout, IndexLayout) or of the chart's own drawing.
struct PagedDocument {
    // How many pages it has on the printer's paper as it is set up now (asked again when the paper or
    // its orientation changes in the preview).
    std::function<std::size_t()> count;
    // Draws page i (from 0) with painter, made ready for a page of the printer: its device pixels, the
    // origin at the top left of the printable area. A print asks for the pages in order, each once; the
    // preview for any page at any time. False when the page could not be drawn.
    std::function<bool(QPainter& painter, std::size_t page)> draw;
};
