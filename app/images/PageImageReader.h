#pragma once

#include "ImageFolder.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

// The image of a page in the sizes the window paints it from: the page's size at full resolution and
// copies of it, each half as large as the one before (the largest first). A preview holds one copy,
// as large as the window shows the whole page; the whole image holds every size from the full one down.
struct PageImage {
    QSize fullSize;
    std::vector<QImage> levels;

    bool isNull() const { return levels.empty(); }
    // The number of image pixels per page pixel (at full resolution) of a level.
    double scaleOf(const QImage& level) const {
        return fullSize.width() > 0 ? double(level.width()) / fullSize.width() : 1.0;
    }
    // The smallest copy that still has as many pixels as zoom (screen pixels per page pixel) asks
    // for, or the largest there is.
    const QImage& levelFor(double zoom) const;
    bool isWhole() const { return !levels.empty() && levels.front().size() == fullSize; }
};

// Reading the image of a page from its file: PNG, JPEG and TIFF through Qt's image plugins, a page of
// a PDF through Qt PDF (rendered at RenderDpi), a page of a TIFF of many pages.
namespace pageimages {

// A PDF page is rendered at this resolution for its full size.
inline constexpr double RenderDpi = 200;
// No image is made larger than this many pixels; a larger one is read at a smaller size.
inline constexpr qint64 MaxPixels = 80'000'000;

struct ReadResult {
    enum class Failure {
        None,
        Missing,    // no such file (any more)
        NoSuchPage, // a file a book with fewer pages
        Damaged,    // of a kind the viewer reads, but cut short or spoilt
        NotAnImage, // of no kind the viewer reads
        CannotRead, // the system would not let it be read
        Protected,  // a PDF that asks for a password
    };
    Failure failure = Failure::None;
    PageImage image;
    int pageCount = 0; // NoSuchPage: how many pages the file has
};

// The page's image as a preview that fits within fit (device pixels), its proportions kept; or, with
// an empty fit, whole, with every smaller copy down to half of least (empty: down to 1024 pixels).
ReadResult read(const PageSource& source, QSize fit, QSize least = {});

// Brightness and contrast for the display, applied to 32-bit pixels in place: brightness -100..100
// (added, in hundredths of the range), contrast -100..100 (0 leaves the contrast; 100 doubles it).
void adjust(QImage& image, int brightness, int contrast);

} // namespace pageimages
