#pragma once

#include "Collation.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// Works out collation sort keys on a second thread while the import goes on: the collation of the
// names and parents, most of the import's cost, then runs beside the reading of the lines instead of
// after it. Texts are numbered per column in the order they are added; take() hands over a column's
// keys in that order once they are all done. The texts must stay where they are until then.
class SortKeyWorker {
public:
    SortKeyWorker(const Collation& collation, std::size_t columns);
    ~SortKeyWorker();
    SortKeyWorker(const SortKeyWorker&) = delete;
    SortKeyWorker& operator=(const SortKeyWorker&) = delete;

    void add(std::size_t column, std::string_view text);
    // Waits for the column's keys and hands them over; nothing more may be added to it after.
    // Rethrows what the worker failed with (std::bad_alloc).
    Collation::SortKeys take(std::size_t column);

private:
    using Batch = std::vector<std::pair<std::size_t, std::string_view>>;
    void send();
    void run();

    std::unique_ptr<Collation> m_collation; // a collator of the worker's own
    std::vector<Collation::SortKeys> m_keys;
    std::vector<std::size_t> m_added; // texts added per column (the adding thread's count)
    Batch m_pending;                  // the adding thread's texts not sent yet

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_progress;
    std::vector<Batch> m_queue;
    std::vector<std::size_t> m_done; // texts done per column
    std::exception_ptr m_error;
    bool m_stop = false;
    std::thread m_thread;
};
