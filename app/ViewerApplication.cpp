/*
 * Catches failed allocations during event delivery, reports them on stderr and answers false, so
 * the program runs on.
 */
#include "ViewerApplication.h"

#include <cstdio>
#include <new>

bool ViewerApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        std::fputs("mrv-viewer: there is not enough memory for what was asked; it was left undone\n", stderr);
        return false;
    }
}
