#pragma once

#include <QApplication>

// The viewer's application object. Memory running out in the toolkit's own work for an event (a paint,
// a layout, a window system's message) ends that event, with a word on stderr, and not the program:
// the window's commands guard their own work (runWithinMemory), but what they leave to the toolkit
// runs where no command of the program stands.
class ViewerApplication : public QApplication {
public:
    ViewerApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;
};
