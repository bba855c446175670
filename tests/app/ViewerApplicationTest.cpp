// The viewer's application object: memory running out while the toolkit handles an event ends that
// event, says so on stderr, and the program goes on handling the events after it.
#include "ViewerApplication.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <new>

namespace {

// A window whose painting runs out of memory the first times it is asked for.
class HungryWidget : public QWidget {
public:
    int failures = 2;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        if (failures > 0) {
            --failures;
            throw std::bad_alloc();
        }
        ++painted;
    }
};

} // namespace

class ViewerApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void anEventThatRunsOutOfMemoryEndsAloneAndTheProgramGoesOn();
};

void ViewerApplicationTest::anEventThatRunsOutOfMemoryEndsAloneAndTheProgramGoesOn() {
    HungryWidget widget;
    widget.resize(200, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // A paint that fails does not end the run; the next paints are made.
    while (widget.failures > 0) {
        widget.repaint();
        QCoreApplication::processEvents();
    }
    widget.repaint();
    QTRY_VERIFY(widget.painted > 0);
    // And a timer's event after it still comes.
    bool fired = false;
    QTimer::singleShot(0, &widget, [&fired] { fired = true; });
    QTRY_VERIFY(fired);
}

int main(int argc, char** argv) {
    ViewerApplication app(argc, argv);
    ViewerApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ViewerApplicationTest.moc"
