#pragma once

#include <cstddef>
#include <functional>

// Work spread over the processors this program may run on: the import, the collation of its texts and
// the name sort each cut their work into tasks and run them here.
namespace parallel {

// The processors the program may run on (its affinity, as taskset sets it), at least 1.
std::size_t cores();

// Runs task(0) .. task(count - 1), each once, on up to cores() threads, this one among them, and returns
// when all are done. Tasks are taken in order of their numbers as threads come free. When a task throws,
// the tasks not yet begun are skipped and the first exception is rethrown here. Without a thread to be
// had, the tasks run on this one.
void forEach(std::size_t count, const std::function<void(std::size_t task)>& task);

} // namespace parallel
