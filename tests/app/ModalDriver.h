#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

// Works the real modal dialogs as a user does, one step per dialog as each comes up: a step names the
// class of the dialog it expects and what to do in it (type, tick, press). Steps are run from the event
// loop of the dialog they work on, never from inside another step, so a step may open the next dialog.
// A dialog no step expects within the time allowed is cancelled, so a test fails instead of hanging.
class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget&)>;

    ModalDriver() {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    }

    // Adds a step for the next modal window that inherits className.
    ModalDriver& then(const char* className, Action action) {
        m_steps.push_back({className, std::move(action)});
        if (!m_timer.isActive()) {
            m_clock.start();
            m_timer.start();
        }
        return *this;
    }
    bool done() const { return m_steps.empty() && !m_failed; }
    // The class of the dialog that came when another was expected, or of the step that never came.
    QString failure() const { return m_failure; }

    // What steps do.
    static void type(QWidget& dialog, const char* lineEdit, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(lineEdit));
        QVERIFY2(edit, lineEdit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Clicks the dialog's standard button (a print dialog's Print is its Ok).
    static void press(QWidget& dialog, QDialogButtonBox::StandardButton which) {
        for (auto* box : dialog.findChildren<QDialogButtonBox*>())
            if (QAbstractButton* button = box->button(which)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        QFAIL("the dialog has no such button");
    }
    static void answer(QWidget& box, QMessageBox::StandardButton which) {
        auto* message = qobject_cast<QMessageBox*>(&box);
        QVERIFY(message && message->button(which));
        QTest::mouseClick(message->button(which), Qt::LeftButton);
    }

private:
    struct Step {
        const char* className;
        Action action;
    };

    void poll() {
        if (m_steps.empty()) {
            m_timer.stop();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal != m_lastActed) {
            if (modal->inherits(m_steps.front().className)) {
                Step step = std::move(m_steps.front());
                m_steps.pop_front();
                m_lastActed = modal;
                m_clock.start();
                QPointer<QWidget> target = modal;
                QTimer::singleShot(0, modal, [target, step] {
                    if (target)
                        step.action(*target);
                });
                return;
            }
        }
        if (m_clock.elapsed() > 15000) {
            m_failed = true;
            m_failure = modal ? QString::fromLatin1(modal->metaObject()->className())
                              : QStringLiteral("nothing, waiting for ") +
                                    QString::fromLatin1(m_steps.front().className);
            m_steps.clear();
            if (modal)
                modal->close();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_lastActed;
    bool m_failed = false;
    QString m_failure;
};
