#include "PageImageLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace {

// A preview made for a much smaller window is read again for this one.
bool fits(const PageImage& preview, QSize fit) {
    if (preview.isNull() || fit.isEmpty())
        return false;
    const QSize have = preview.levels.front().size();
    const QSize want = preview.fullSize.scaled(fit, Qt::KeepAspectRatio).boundedTo(preview.fullSize);
    return have.width() * 5 >= want.width() * 4 && have.height() * 5 >= want.height() * 4;
}

} // namespace

PageImageLoader::PageImageLoader(QObject* parent) : QObject(parent) {
    // Two readings at a time: the page on view and the next one, while the window paints.
    m_pool.setMaxThreadCount(2);
    // A scan of 5,000 x 7,000 in colour is 140 MB once read; the limit stays well above that and
    // still keeps out a file that claims to be vast.
    if (QImageReader::allocationLimit() < 1024)
        QImageReader::setAllocationLimit(1024);
}

PageImageLoader::~PageImageLoader() {
    *m_alive = false;
    m_pool.clear();
    m_pool.waitForDone();
}

PageImageLoader::Kept* PageImageLoader::kept(const PageSource& source) {
    const auto it =
        std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.source == source; });
    if (it == m_kept.end())
        return nullptr;
    // A file changed since it was read is read again.
    const QFileInfo info(source.file);
    if (info.lastModified() != it->modified || info.size() != it->bytes) {
        m_kept.erase(it);
        return nullptr;
    }
    m_kept.splice(m_kept.begin(), m_kept, it);
    return &m_kept.front();
}

bool PageImageLoader::isKept(const PageSource& source) const {
    return std::any_of(m_kept.begin(), m_kept.end(),
                       [&](const Kept& k) { return k.source == source && !k.preview.isNull(); });
}

bool PageImageLoader::isReading(const PageSource& source, Reading reading) const {
    return std::find(m_reading.begin(), m_reading.end(), std::pair(source, reading)) != m_reading.end();
}

std::optional<PageImage> PageImageLoader::show(const PageSource& source, QSize fit) {
    m_onView = source;
    m_fit = fit;
    Kept* k = kept(source);
    if (k && !k->whole.isNull())
        return k->whole;
    if (k && fits(k->preview, fit)) {
        if (!k->preview.isWhole())
            start(source, Reading::Whole, fit);
        trim();
        return k->preview;
    }
    start(source, Reading::Preview, fit);
    return k && !k->preview.isNull() ? std::optional<PageImage>(k->preview) : std::nullopt;
}

void PageImageLoader::prepare(const std::vector<PageSource>& sources, QSize fit) {
    for (const PageSource& s : sources) {
        const Kept* k = kept(s);
        if (!(k && fits(k->preview, fit)))
            start(s, Reading::Preview, fit);
    }
    trim();
}

void PageImageLoader::start(const PageSource& source, Reading reading, QSize fit) {
    if (isReading(source, reading))
        return;
    m_reading.emplace_back(source, reading);
    QPointer<PageImageLoader> self(this);
    std::shared_ptr<bool> alive = m_alive;
    const QSize least = fit;
    // The page on view goes before the pages made ready.
    const int priority = m_onView == source ? 1 : 0;
    m_pool.start(
        [self, alive, source, reading, fit, least] {
            if (!*alive)
                return;
            const QFileInfo info(source.file);
            const QDateTime modified = info.lastModified();
            const qint64 bytes = info.size();
            pageimages::ReadResult result = reading == Reading::Preview ? pageimages::read(source, fit)
                                                                        : pageimages::read(source, {}, least);
            // The loader waits for every reading before it goes, so it is still there to be told.
            QMetaObject::invokeMethod(
                self.data(),
                [self, source, reading, result = std::move(result), modified, bytes] {
                    if (self)
                        self->arrived(source, reading, result, modified, bytes);
                },
                Qt::QueuedConnection);
        },
        priority);
}

void PageImageLoader::arrived(const PageSource& source, Reading reading, const pageimages::ReadResult& result,
                              const QDateTime& modified, qint64 bytes) {
    std::erase(m_reading, std::pair(source, reading));
    if (result.failure == pageimages::ReadResult::Failure::None) {
        Kept* k = kept(source);
        if (!k || k->modified != modified || k->bytes != bytes) {
            m_kept.push_front({source, modified, bytes, {}, {}});
            k = &m_kept.front();
        }
        (reading == Reading::Preview ? k->preview : k->whole) = result.image;
        // The whole image of the page on view follows its preview.
        if (reading == Reading::Preview && m_onView == source && !result.image.isWhole())
            start(source, Reading::Whole, m_fit);
        trim();
    }
    emit loaded(source, result);
}

void PageImageLoader::trim() {
    // Only the page on view keeps its whole image: each may take a hundred megabytes.
    std::size_t previews = 0;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (!(m_onView && it->source == *m_onView)) {
            it->whole = {};
            if (++previews > KeptPreviews) {
                it = m_kept.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void PageImageLoader::waitForIdle() {
    while (!m_reading.empty()) {
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}
