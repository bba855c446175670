#include "PageImageReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using pageimages::ReadResult;

bool isPdf(const QString& file) { return file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

// The size to read at: the full size within fit (or whole), and never beyond MaxPixels.
QSize targetSize(QSize full, QSize fit) {
    QSize size = full;
    if (!fit.isEmpty() && (size.width() > fit.width() || size.height() > fit.height()))
        size = full.scaled(fit, Qt::KeepAspectRatio);
    const double pixels = double(size.width()) * size.height();
    if (pixels > pageimages::MaxPixels) {
        const double f = std::sqrt(pageimages::MaxPixels / pixels);
        size = QSize(int(size.width() * f), int(size.height() * f));
    }
    return size.expandedTo(QSize(1, 1));
}

// The whole image with its smaller copies, each half the one before, down to half of least.
PageImage withLevels(QSize fullSize, QImage image, QSize least) {
    PageImage result{fullSize, {std::move(image)}};
    if (least.isEmpty())
        least = QSize(1024, 1024);
    while (result.levels.back().width() / 2 >= least.width() / 2 &&
           result.levels.back().height() / 2 >= least.height() / 2 && result.levels.back().width() > 2) {
        const QImage& last = result.levels.back();
        QImage half =
            last.scaled(last.width() / 2, last.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (half.isNull())
            break;
        result.levels.push_back(std::move(half));
    }
    return result;
}

// Grey pages stay grey (a quarter of the memory); everything else is painted from 32-bit pixels.
QImage paintable(QImage image) {
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied: return image;
    default: break;
    }
    if (image.allGray() && !image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

ReadResult::Failure failureOf(const QImageReader& reader) {
    switch (reader.error()) {
    case QImageReader::FileNotFoundError: return ReadResult::Failure::Missing;
    case QImageReader::DeviceError: return ReadResult::Failure::CannotRead;
    case QImageReader::UnsupportedFormatError: return ReadResult::Failure::NotAnImage;
    default: return ReadResult::Failure::Damaged;
    }
}

// A PDF says so in its first kilobyte ("%PDF-"). What does not is not handed to Qt PDF at all: it
// is no PDF, and Qt PDF 6.4 keeps some memory of every file it fails to open.
bool saysPdf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(1024).contains("%PDF-");
}

ReadResult readPdf(const PageSource& source, QSize fit, QSize least) {
    ReadResult result;
    if (!saysPdf(source.file))
        return {ReadResult::Failure::Damaged, {}, 0};
    QPdfDocument pdf;
    switch (pdf.load(source.file)) {
    case QPdfDocument::Error::None: break;
    case QPdfDocument::Error::FileNotFound: return {ReadResult::Failure::Missing, {}, 0};
    case QPdfDocument::Error::InvalidFileFormat: return {ReadResult::Failure::Damaged, {}, 0};
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme: return {ReadResult::Failure::Protected, {}, 0};
    default: return {ReadResult::Failure::CannotRead, {}, 0};
    }
    const int index = std::max(source.index, 0);
    if (index >= pdf.pageCount()) {
        result.failure = ReadResult::Failure::NoSuchPage;
        result.pageCount = pdf.pageCount();
        return result;
    }
    const QSizeF points = pdf.pagePointSize(index);
    const QSize full(std::max(1, int(std::lround(points.width() * pageimages::RenderDpi / 72))),
                     std::max(1, int(std::lround(points.height() * pageimages::RenderDpi / 72))));
    QImage image = pdf.render(index, targetSize(full, fit));
    if (image.isNull()) {
        result.failure = ReadResult::Failure::Damaged;
        return result;
    }
    image = paintable(std::move(image));
    result.image =
        fit.isEmpty() ? withLevels(full, std::move(image), least) : PageImage{full, {std::move(image)}};
    return result;
}

} // namespace

const QImage& PageImage::levelFor(double zoom) const {
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (scaleOf(*it) >= zoom * 0.999)
            return *it;
    return levels.front();
}

namespace pageimages {

ReadResult read(const PageSource& source, QSize fit, QSize least) {
    // A scan of 5,000 x 7,000 in colour is 140 MB once read; the limit stays well above that and
    // still keeps out a file that claims to be vast.
    static const bool limitRaised = [] {
        if (QImageReader::allocationLimit() < 1024)
            QImageReader::setAllocationLimit(1024);
        return true;
    }();
    (void)limitRaised;
    if (!QFileInfo(source.file).isFile())
        return {ReadResult::Failure::Missing, {}, 0};
    if (isPdf(source.file))
        return readPdf(source, fit, least);

    ReadResult result;
    QImageReader reader(source.file);
    // The image as it stands on the page: a scanner's orientation mark is followed.
    reader.setAutoTransform(true);
    if (source.index >= 0) {
        const int count = reader.imageCount();
        if (source.index >= std::max(count, 1)) {
            result.failure = ReadResult::Failure::NoSuchPage;
            result.pageCount = std::max(count, reader.canRead() ? 1 : 0);
            return result;
        }
        if (source.index > 0 && !reader.jumpToImage(source.index)) {
            result.failure = failureOf(reader);
            return result;
        }
    }
    QSize full = reader.size();
    if (!full.isValid()) {
        if (!reader.canRead()) {
            result.failure = failureOf(reader);
            return result;
        }
        full = {};
    }
    // Turned by its orientation mark, the image stands the other way.
    if (full.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        full.transpose();
    const QSize target = full.isValid() ? targetSize(full, fit) : QSize();
    if (target.isValid() && target != full) {
        // Asked before the turn, in the file's own orientation.
        reader.setScaledSize((reader.transformation() & QImageIOHandler::TransformationRotate90)
                                 ? target.transposed()
                                 : target);
        // A preview is made smaller still after decoding: JPEG's quicker decoding (below quality 50)
        // loses nothing that shows.
        if (!fit.isEmpty())
            reader.setQuality(25);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        result.failure = failureOf(reader);
        return result;
    }
    if (!full.isValid())
        full = image.size();
    image = paintable(std::move(image));
    result.image =
        fit.isEmpty() ? withLevels(full, std::move(image), least) : PageImage{full, {std::move(image)}};
    return result;
}

void adjust(QImage& image, int brightness, int contrast) {
    if (brightness == 0 && contrast == 0)
        return;
    std::array<uchar, 256> table{};
    const double gain = std::pow(2.0, std::clamp(contrast, -100, 100) / 100.0);
    const double shift = std::clamp(brightness, -100, 100) * 2.55;
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = uchar(std::clamp(std::lround((v - 127.5) * gain + 127.5 + shift), 0L, 255L));
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
}

} // namespace pageimages
