#pragma once

#include "DialogSeam.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>

// A menu command that opens a window of its own (Search > Related Records..., Statistics...): one
// window, made on first use, shown and raised each time the command is given, and gone with the main
// window. A window that needs memory in proportion to the register to open gives the task: short of
// memory, the command then says so and the main window goes on as it was.
template <class Window> class WindowCommand : public QObject {
public:
    using Make = std::function<Window*()>;

    WindowCommand(QAction& action, DialogSeam& seam, QWidget& form, Make make,
                  std::optional<messages::MemoryTask> task = std::nullopt)
        : m_seam(seam), m_form(form), m_make(std::move(make)) {
        connect(&action, &QAction::triggered, this, [this, task] {
            if (task)
                runWithinMemory(m_seam, &m_form, *task, [this] { window().present(); });
            else
                window().present();
        });
    }
    ~WindowCommand() override { delete m_window; }

    Window& window() {
        if (!m_window)
            m_window = m_make();
        return *m_window;
    }

private:
    DialogSeam& m_seam;
    QWidget& m_form;
    Make m_make;
    Window* m_window = nullptr; // a child of the form
};
