#pragma once

#include "PageImageReader.h"

#include <QDateTime>
#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <list>
#include <memory>
#include <optional>
#include <vector>

// Reads page images in the background and keeps the last ones read, so that showing a page that was
// made ready beforehand (prepare) costs no reading at all. For the page on view it reads a preview
// first, as large as the window shows the whole page (quick: a JPEG is decoded at a fraction of its
// size); the pages to make ready are read once that preview is in; and the whole image with its
// smaller copies, for zooming in, once the page has stayed on view a moment (WholeDelayMs), or at once
// when the window asks for it (wantWhole). Readings no longer wanted (the pages stepped past) are
// dropped before they begin.
//
// Results arrive through loaded() on the loader's thread, for the page on view and for prepared ones
// alike; a file changed since it was read is read again.
class PageImageLoader : public QObject {
    Q_OBJECT

public:
    // How many previews are kept beside the page on view.
    static constexpr std::size_t KeptPreviews = 8;
    // How long a page stays on view before its whole image is read: stepping through pages reads none.
    static constexpr int WholeDelayMs = 300;

    explicit PageImageLoader(QObject* parent = nullptr);
    ~PageImageLoader() override;

    // The page the window shows, read to fit within fit (device pixels). What is kept of it is
    // returned at once (the whole image when it was read); whatever is still to read is read in the
    // background and arrives through loaded().
    std::optional<PageImage> show(const PageSource& source, QSize fit);
    // Pages likely to be shown next: their previews are read in the background, after the page on view.
    void prepare(const std::vector<PageSource>& sources, QSize fit);
    // The whole image of the page on view is wanted now (the user zooms in).
    void wantWhole();

    // Whether a preview of the page is kept (for tests and the benchmarks).
    bool isKept(const PageSource& source) const;
    // Waits until every reading has ended, the whole image of the page on view included (for tests and
    // the benchmarks).
    void waitForIdle();

signals:
    // A reading of source ended: image is its preview or its whole image; on a failure image is null
    // and result says why.
    void loaded(const PageSource& source, const pageimages::ReadResult& result);

private:
    struct Kept {
        PageSource source;
        QDateTime modified;
        qint64 bytes = 0;
        PageImage preview;
        PageImage whole;
    };
    enum class Reading { Preview, Whole };
    struct Job {
        PageSource source;
        Reading reading;
        std::shared_ptr<std::atomic_bool> dropped;
    };

    Kept* kept(const PageSource& source);
    void start(const PageSource& source, Reading reading, QSize fit, int priority);
    void startPrepared();
    void scheduleWhole();
    void arrived(const Job& job, const pageimages::ReadResult& result, const QDateTime& modified,
                 qint64 bytes);
    bool isReading(const PageSource& source, Reading reading) const;
    // Drops the readings that have not begun and that pass no test of wanted.
    template <class Wanted> void drop(Wanted wanted);
    void trim();

    QThreadPool m_pool;
    std::list<Kept> m_kept; // the latest used first
    std::vector<Job> m_reading;
    std::optional<PageSource> m_onView;
    QSize m_fit;
    std::vector<PageSource> m_prepared;
    bool m_prepareWaits = false; // for the preview of the page on view
    QTimer m_wholeTimer;
};
