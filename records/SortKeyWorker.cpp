/*
 * Texts collected by the adding thread go in batches to a second thread, which appends their sort
 * keys to one list per column. The mutex covers the queue, the done counts, the error and the stop
 * flag. The key lists are written outside it: a column's list is the worker's alone until its done
 * count, published under the mutex, reaches the count of texts added.
 */
#include "SortKeyWorker.h"

namespace {
constexpr std::size_t BatchSize = 512;
}

SortKeyWorker::SortKeyWorker(const Collation& collation, std::size_t columns)
    : m_collation(collation.clone()), m_keys(columns), m_added(columns, 0), m_done(columns, 0) {
    m_pending.reserve(BatchSize);
    // Started last, since run() uses the other members at once.
    m_thread = std::thread([this] { run(); });
}

SortKeyWorker::~SortKeyWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_work.notify_one();
    m_thread.join();
}

void SortKeyWorker::add(std::size_t column, std::string_view text) {
    m_pending.emplace_back(column, text);
    ++m_added[column];
    if (m_pending.size() >= BatchSize)
        send();
}

void SortKeyWorker::send() {
    if (m_pending.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(m_pending));
    }
    m_pending = Batch();
    m_pending.reserve(BatchSize);
    m_work.notify_one();
}

void SortKeyWorker::run() {
    for (;;) {
        std::vector<Batch> batches;
        {
            std::unique_lock lock(m_mutex);
            m_work.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) // nobody will take what is left
                return;
            batches.swap(m_queue);
        }
        std::vector<std::size_t> done(m_keys.size(), 0);
        try {
            for (const Batch& batch : batches)
                for (const auto& [column, text] : batch) {
                    m_collation->appendSortKeys(text, m_keys[column]);
                    ++done[column];
                }
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept for
            // take() to rethrow and the worker stops.
            std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
            m_progress.notify_all();
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            for (std::size_t c = 0; c < done.size(); ++c)
                m_done[c] += done[c];
        }
        m_progress.notify_all();
    }
}

Collation::SortKeys SortKeyWorker::take(std::size_t column) {
    // A part-filled batch must go out first, or the wait below would never end.
    send();
    std::unique_lock lock(m_mutex);
    m_progress.wait(lock, [&] { return m_error || m_done[column] == m_added[column]; });
    if (m_error)
        std::rethrow_exception(m_error);
    return std::move(m_keys[column]);
}
