#pragma once

#include "Parallel.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// Makes the text of items 0 to count - 1 in chunks of chunkSize items, on up to one thread a core
// (more than one only when there is more than one chunk), and hands each chunk's text to write in the
// order of the items, on the calling thread. format(from, to, text) appends the text of items [from,
// to) to text, and must be safe to run on several threads at once; write(from, to, text) returns false
// to stop (no chunk is written after that). A few chunks ahead of the one written are made at most, so the
// memory does not grow with the count. What a format throws is thrown here, once every thread has
// stopped. Returns what the last write returned (true when there was nothing to write). The texts are
// Text (a std::string, or any buffer with clear()), each reused for later chunks.
template <class Text = std::string, class Format, class Write>
bool writeInChunks(std::size_t count, std::size_t chunkSize, Format format, Write write) {
    chunkSize = std::max<std::size_t>(chunkSize, 1);
    const std::size_t chunks = (count + chunkSize - 1) / chunkSize;
    const std::size_t threads = std::min<std::size_t>(parallel::cores(), chunks);
    Text text;
    const auto formatChunk = [&](std::size_t c, Text& out) {
        out.clear();
        format(c * chunkSize, std::min(count, (c + 1) * chunkSize), out);
    };
    if (threads <= 1) {
        for (std::size_t c = 0; c < chunks; ++c) {
            formatChunk(c, text);
            if (!write(c * chunkSize, std::min(count, (c + 1) * chunkSize), text))
                return false;
        }
        return true;
    }

    // Text c % inFlight holds chunk c while it is made and until it is written.
    const std::size_t inFlight = 2 * threads;
    std::vector<Text> texts(inFlight);
    std::vector<char> ready(inFlight, 0);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;    // the next chunk to make
    std::size_t written = 0; // the chunks written so far
    bool stop = false;
    std::exception_ptr failure;
    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= chunks || next < written + inFlight; });
            if (stop || next >= chunks)
                return;
            const std::size_t c = next++;
            lock.unlock();
            std::exception_ptr thrown;
            try {
                formatChunk(c, texts[c % inFlight]);
            } catch (...) {
                thrown = std::current_exception();
            }
            lock.lock();
            if (thrown) {
                if (!failure)
                    failure = thrown;
                stop = true;
            }
            ready[c % inFlight] = 1;
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    bool ok = true;
    try {
        for (std::size_t t = 0; t < threads; ++t)
            workers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: those started do the work.
    }
    if (workers.empty()) {
        for (std::size_t c = 0; c < chunks && ok; ++c) {
            formatChunk(c, text);
            ok = write(c * chunkSize, std::min(count, (c + 1) * chunkSize), text);
        }
        return ok;
    }
    {
        std::unique_lock lock(mutex);
        for (std::size_t c = 0; c < chunks; ++c) {
            changed.wait(lock, [&] { return stop || ready[c % inFlight]; });
            if (stop)
                break;
            lock.unlock();
            try {
                ok = write(c * chunkSize, std::min(count, (c + 1) * chunkSize), texts[c % inFlight]);
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
                ok = false;
            }
            lock.lock();
            ready[c % inFlight] = 0;
            written = c + 1;
            if (!ok)
                stop = true;
            changed.notify_all();
            if (!ok)
                break;
        }
        stop = true;
        changed.notify_all();
    }
    for (std::thread& w : workers)
        w.join();
    if (failure)
        std::rethrow_exception(failure);
    return ok;
}
