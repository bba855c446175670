#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Writes its whole output to the device it is given; false when it could not.
using SaveWriter = std::function<bool(QIODevice& out)>;

// Saves path with write, the one way the window's exports put a file on disk: the bytes go to a temporary
// file beside the target, which takes the target's name only once write has finished, so a failed export
// leaves neither a partial file nor a damaged older one. Returns why it failed, or nothing when it worked.
std::optional<QString> saveWith(const QString& path, const SaveWriter& write);
