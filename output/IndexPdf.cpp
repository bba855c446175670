/*
 * Chains the layout to the PDF writer: each entry goes to the layout, each page it completes goes
 * straight into the document, and the document's bytes go to the device. A refusal at any stage
 * comes back as false and ends the save.
 */
#include "IndexPdf.h"

#include "PdfDocument.h"

#include <QIODevice>

SaveWriter indexPdfWriter(const std::vector<IndexEntry>& entries, IndexPdfOptions options) {
    return [&entries, options = std::move(options)](QIODevice& out) {
        PdfDocument pdf(
            [&out](std::string_view bytes) {
                return out.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                       static_cast<qint64>(bytes.size());
            },
            options.paper);
        IndexLayout layout(options.paper, options.titlePage, options.runningTitle, options.bookmarkInitials,
                           [&pdf](const IndexPage& page) { return pdf.addPage(page); });
        for (const IndexEntry& e : entries)
            if (!layout.add(e))
                return false;
        // The layout finishes first because it still has to hand over its last page, and the
        // document's closing objects list the pages received.
        return layout.finish() &&
               pdf.finish(options.title, options.producer, options.year, options.month, options.day);
    };
}
