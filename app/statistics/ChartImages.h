#pragma once

#include "Figures.h"
#include "PagedDocument.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QFont;
class QPrinter;

// The statistics chart as a document: a picture to copy, PNG and SVG files, a printed page. Documents are
// drawn dark on white whatever the screen's theme, with the title above the chart and under it the line
// that says where the figures come from. A chart with more bars than can be drawn legibly
// (FigureChart::tooManyToDraw) is for the caller to refuse before it asks for a document.
namespace chartimages {

struct Captions {
    QString title;  // "Deaths by year - Whole Register"
    QString source; // "Obitra.mrv - Whole Register - 3,000 records counted - 4 January 2026"
};

// A picture, or why there is none (for "The chart cannot be saved: ERROR.").
struct Picture {
    QImage image;
    QString error;
};
// A file's bytes, or why they could not be made.
struct PictureFile {
    QByteArray bytes;
    QString error;
};

Picture image(const figures::Table& table, const Captions& captions, const QFont& font,
              qreal pixelRatio = 2.0);
PictureFile png(const figures::Table& table, const Captions& captions, const QFont& font);
PictureFile svg(const figures::Table& table, const Captions& captions, const QFont& font);
// The chart as a paged document of one page: across the whole printable page of the printer the
// document is measured on (pageDevice), laid out in its proportions. The arguments must outlive it.
PagedDocument document(const std::function<const QPrinter&()>& pageDevice, const figures::Table& table,
                       const Captions& captions, const QFont& font);

} // namespace chartimages
