/*
 * Reads page images on a small thread pool and keeps the results in m_kept, the most recently used
 * first. show() answers at once with what is kept and queues a preview if that is lacking;
 * arrived() stores the result, lets the pages made ready start and sets the timer for the whole
 * image. The lists and flags of the loader are used on its own thread, while a reading works on
 * copies and shares only its job's dropped flag. That flag is how a reading is cancelled, since
 * one already under way runs to its end.
 */
#include "PageImageLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// A preview made for a much smaller window is read again for this one.
bool fits(const PageImage& preview, QSize fit) {
    if (preview.isNull() || fit.isEmpty())
        return false;
    const QSize have = preview.levels.front().size();
    // A page of 2000 x 3000 for a window of 1000 x 900 wants 600 x 900, and a preview from 480 x
    // 720, four fifths of it, will do. Small pages are not asked for more than their full size.
    const QSize want = preview.fullSize.scaled(fit, Qt::KeepAspectRatio).boundedTo(preview.fullSize);
    return have.width() * 5 >= want.width() * 4 && have.height() * 5 >= want.height() * 4;
}

// The page on view goes first, then the pages made ready, then whole images.
constexpr int OnViewFirst = 2;
// Priority only orders what is still queued; a reading that has begun is not interrupted.
constexpr int PreparedNext = 1;
constexpr int WholeLast = 0;

} // namespace

PageImageLoader::PageImageLoader(QObject* parent) : QObject(parent) {
    // Two readings at a time: the page on view and the next one, while the window paints.
    m_pool.setMaxThreadCount(2);
    m_wholeTimer.setSingleShot(true);
    m_wholeTimer.setInterval(WholeDelayMs);
    connect(&m_wholeTimer, &QTimer::timeout, this, &PageImageLoader::wantWhole);
}

// Dropped jobs still in the queue skip their reading, which keeps the wait short. The wait itself
// is needed because the tasks post their results to this object.
PageImageLoader::~PageImageLoader() {
    for (const Job& job : m_reading)
        *job.dropped = true;
    m_pool.waitForDone();
}

// A lookup changes the list: a record whose file has another time or size is erased, and one that
// is found moves to the front. With A, B, C kept, asking for C leaves C, A, B, and trim() gives up
// the records at the end first.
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

// Unlike kept(), this neither looks at the file nor counts as a use of the page.
bool PageImageLoader::isKept(const PageSource& source) const {
    return std::any_of(m_kept.begin(), m_kept.end(),
                       [&](const Kept& k) { return k.source == source && !k.preview.isNull(); });
}

// Dropped jobs do not count, so a page wanted again can be queued while its dropped reading is
// still on the way out.
bool PageImageLoader::isReading(const PageSource& source, Reading reading) const {
    return std::any_of(m_reading.begin(), m_reading.end(), [&](const Job& j) {
        return j.source == source && j.reading == reading && !*j.dropped;
    });
}

// Jobs are only marked here and stay in m_reading until arrived() takes them out.
template <class Wanted> void PageImageLoader::drop(Wanted wanted) {
    for (const Job& job : m_reading)
        if (!wanted(job))
            *job.dropped = true;
}

std::optional<PageImage> PageImageLoader::show(const PageSource& source, QSize fit) {
    m_onView = source;
    m_fit = fit;
    m_wholeTimer.stop();
    // Previews of other pages go on, as they may be among the pages made ready; prepare() sorts
    // those out. A whole image is worth reading only for the page on view.
    drop([&](const Job& j) { return j.reading == Reading::Preview || j.source == source; });
    Kept* k = kept(source);
    if (k && !k->whole.isNull())
        return k->whole;
    if (k && fits(k->preview, fit)) {
        m_prepareWaits = false;
        scheduleWhole();
        trim();
        return k->preview;
    }
    // Pages made ready hold back until this preview has arrived, so they do not take a thread from
    // it.
    m_prepareWaits = true;
    start(source, Reading::Preview, fit, OnViewFirst);
    // A preview too small for the window is still given, to be shown until the better one is
    // loaded.
    return k && !k->preview.isNull() ? std::optional<PageImage>(k->preview) : std::nullopt;
}

void PageImageLoader::prepare(const std::vector<PageSource>& sources, QSize fit) {
    m_prepared = sources;
    m_fit = fit;
    // Pages stepped past are no longer made ready.
    drop([&](const Job& j) {
        return j.reading == Reading::Whole || j.source == m_onView ||
               std::find(sources.begin(), sources.end(), j.source) != sources.end();
    });
    if (!m_prepareWaits)
        startPrepared();
    trim();
}

void PageImageLoader::startPrepared() {
    m_prepareWaits = false;
    for (const PageSource& s : m_prepared) {
        // The lookup also moves these pages to the front of the list, so trim() gives up older
        // ones before them.
        const Kept* k = kept(s);
        if (!(k && fits(k->preview, m_fit)))
            start(s, Reading::Preview, m_fit, PreparedNext);
    }
}

// Starting the timer again begins the delay anew, and show() stops it, so pages left before the
// delay is over cost no whole reading. A preview already at full size needs none.
void PageImageLoader::scheduleWhole() {
    const Kept* k = m_onView ? kept(*m_onView) : nullptr;
    if (k && k->whole.isNull() && !k->preview.isWhole())
        m_wholeTimer.start();
}

void PageImageLoader::wantWhole() {
    m_wholeTimer.stop();
    // Checked again, because the file may have changed while the timer ran.
    const Kept* k = m_onView ? kept(*m_onView) : nullptr;
    if (k && k->whole.isNull() && !k->preview.isWhole())
        start(*m_onView, Reading::Whole, m_fit, WholeLast);
}

void PageImageLoader::start(const PageSource& source, Reading reading, QSize fit, int priority) {
    if (isReading(source, reading))
        return;
    // The copy in m_reading and the one in the task share this flag, so drop() reaches a task that
    // is already queued.
    Job job{source, reading, std::make_shared<std::atomic_bool>(false)};
    m_reading.push_back(job);
    QPointer<PageImageLoader> self(this);
    m_pool.start(
        [self, job, fit] {
            pageimages::ReadResult result;
            QDateTime modified;
            qint64 bytes = 0;
            if (!*job.dropped) {
                // Time and size are taken before the reading. If the file changes meanwhile, the
                // record carries the old values, and kept() has the page read again.
                const QFileInfo info(job.source.file);
                modified = info.lastModified();
                bytes = info.size();
                result = job.reading == Reading::Preview ? pageimages::read(job.source, fit)
                                                         : pageimages::read(job.source, {}, fit);
            }
            // The loader waits for every reading before it goes, so it is still there to be told.
            QMetaObject::invokeMethod(
                self.data(),
                [self, job, result = std::move(result), modified, bytes] {
                    // Runs on the loader's thread through its event queue, so the lists need no
                    // lock. Dropped jobs come back this way too.
                    if (self)
                        self->arrived(job, result, modified, bytes);
                },
                Qt::QueuedConnection);
        },
        priority);
}

void PageImageLoader::arrived(const Job& job, const pageimages::ReadResult& result, const QDateTime& modified,
                              qint64 bytes) {
    // The flag's address tells jobs apart, since a dropped reading and its successor can have the
    // same source and kind. The job is taken out before the dropped test; otherwise waitForIdle()
    // would wait for it for ever.
    std::erase_if(m_reading, [&](const Job& j) { return j.dropped == job.dropped; });
    if (*job.dropped)
        return;
    const bool onView = m_onView == job.source;
    if (result.failure == pageimages::ReadResult::Failure::None) {
        Kept* k = kept(job.source);
        // A result joins a record only if file time and size agree, so a preview and a whole image
        // kept together come from the same state of the file.
        if (!k || k->modified != modified || k->bytes != bytes) {
            m_kept.push_front({job.source, modified, bytes, {}, {}});
            k = &m_kept.front();
        }
        (job.reading == Reading::Preview ? k->preview : k->whole) = result.image;
    }
    // This happens after a failed reading too, so a page that cannot be read does not hold up the
    // others.
    if (job.reading == Reading::Preview && onView) {
        if (m_prepareWaits)
            startPrepared();
        scheduleWhole();
    }
    trim();
    emit loaded(job.source, result);
}

void PageImageLoader::trim() {
    // Only the page on view keeps its whole image: each may take a hundred megabytes, which are given
    // back to the system in the background (that takes longer than a step of the window).
    std::vector<PageImage> released;
    std::size_t previews = 0;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        // The page on view is passed over and not counted, wherever it stands in the list. If
        // KeptPreviews were 10, the eleventh of the other records would be the first to go.
        if (!(m_onView && it->source == *m_onView)) {
            if (!it->whole.isNull())
                released.push_back(std::exchange(it->whole, {}));
            if (++previews > KeptPreviews) {
                released.push_back(std::move(it->preview));
                it = m_kept.erase(it);
                continue;
            }
        }
        ++it;
    }
    // One below the lowest reading priority, so queued readings go before the freeing of memory.
    if (!released.empty())
        m_pool.start([released = std::move(released)]() mutable { released.clear(); }, WholeLast - 1);
}

// Must run on the loader's thread. A pending timer is cut short, and the posted results are
// delivered by hand, since no event loop runs here. Each result may start further readings, hence
// the loop.
void PageImageLoader::waitForIdle() {
    while (!m_reading.empty() || m_wholeTimer.isActive()) {
        if (m_wholeTimer.isActive())
            wantWhole();
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}
