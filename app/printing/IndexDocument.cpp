/*
 * Lays the index entries out into pages and draws single pages with a painter. The count and the
 * drawn pages come from separate layouts, so asking for one does not disturb the other. Drawing
 * page i runs the kept layout forward until that page is ready, then scales its points to device
 * pixels.
 */
#include "IndexDocument.h"

#include "Cp1252.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace {

// The standard PDF faces the index is measured in, as the printer has them (Helvetica, or a face with
// its metrics).
QFont indexFont(const PlacedText& t) {
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(t.size);
    font.setBold(t.font == pdf::Font::Bold);
    return font;
}

} // namespace

IndexDocument::IndexDocument(const std::vector<IndexEntry>& entries, const IndexPdfOptions& options,
                             std::function<const QPrinter&()> pageDevice)
    : m_entries(entries), m_options(options), m_pageDevice(std::move(pageDevice)) {}

IndexLayout IndexDocument::makeLayout(IndexLayout::PageSink sink) const {
    return IndexLayout(m_options.paper, m_options.titlePage, m_options.runningTitle,
                       m_options.bookmarkInitials, std::move(sink));
}

// The layout runs once with a sink that drops its pages, and later calls return the stored number.
std::size_t IndexDocument::count() {
    if (!m_count) {
        IndexLayout layout = makeLayout([](const IndexPage&) { return true; });
        for (const IndexEntry& e : m_entries)
            layout.add(e);
        layout.finish();
        m_count = static_cast<std::size_t>(layout.pages());
    }
    return *m_count;
}

const IndexPage* IndexDocument::page(std::size_t i) {
    if (!m_layout || i < m_first) {
        // The layout hands on the title page as it is made.
        m_ready.clear();
        // Reset before the new layout is made, because its constructor can already push a page
        // into m_ready.
        m_first = 0;
        m_next = 0;
        m_finished = false;
        m_layout = std::make_unique<IndexLayout>(makeLayout([this](const IndexPage& p) {
            m_ready.push_back(p);
            return true;
        }));
    }
    // An entry may complete no page or several, so entries are fed until page i is there. For i =
    // 2, pages 0 and 1 are popped as they arrive and m_first becomes 2; page 2 then ends the loop
    // as m_ready[0]. The returned pointer holds until a later call drops that page.
    while (i >= m_first + m_ready.size()) {
        if (m_next < m_entries.size())
            m_layout->add(m_entries[m_next++]);
        else if (!m_finished) {
            m_layout->finish();
            m_finished = true;
        } else
            return nullptr;
        // Only the pages from i on are kept.
        while (!m_ready.empty() && m_first < i) {
            m_ready.pop_front();
            ++m_first;
        }
    }
    return &m_ready[i - m_first];
}

bool IndexDocument::draw(QPainter& painter, std::size_t i) {
    const IndexPage* laid = page(i);
    if (!laid)
        return false;
    // Laid out in points on the whole paper; drawn in the printer's pixels from its printable area.
    const QPrinter& device = m_pageDevice();
    const double scale = device.resolution() / 72.0;
    const QRectF paper = device.pageLayout().fullRectPixels(device.resolution());
    const QRectF printable = device.pageLayout().paintRectPixels(device.resolution());
    // At 600 dpi the scale is 600 / 72 = 8.33, so text at x = 72 points lies 600 pixels from the
    // paper's edge. With a printable area starting at pixel 100 it is drawn at 500.
    const QPointF origin = printable.topLeft() - paper.topLeft();
    for (const PlacedText& t : laid->texts) {
        painter.setFont(indexFont(t));
        painter.drawText(QPointF(t.x * scale, t.baseline * scale) - origin, cp1252::decode(t.text));
    }
    painter.setPen(QPen(Qt::black, 0.5 * scale));
    for (const PlacedRule& r : laid->rules)
        painter.drawLine(QPointF(r.x1 * scale, r.y1 * scale) - origin,
                         QPointF(r.x2 * scale, r.y2 * scale) - origin);
    return true;
}

PagedDocument IndexDocument::pages() {
    // Both functions capture this, so the document must outlive them.
    return {[this] { return count(); },
            [this](QPainter& painter, std::size_t i) { return draw(painter, i); }};
}
