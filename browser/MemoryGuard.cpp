#include "MemoryGuard.h"

#include <cstdio>

UserMessage outOfMemoryMessage(const QString& task) {
    return UserMessage(QStringLiteral("There is not enough memory to %1.").arg(task));
}

void reportOutOfMemory(RegisterView& view, const QString& task) {
    const bool shown = runWithinMemory(
        [&] { view.showMessage(RegisterView::MessageKind::Error, outOfMemoryMessage(task)); });
    if (!shown)
        std::fputs("There is not enough memory for what was asked.\n", stderr);
}
