#pragma once

#include "MemoryGuard.h"
#include "Messages.h"
#include "PagedDocument.h"
#include "RegisterView.h"
#include "UserMessage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QMessageBox;
class QPrinter;
class QWidget;

// The window's ways out to modal boxes, the print dialog, the file dialogs, the print preview and the
// clipboard. The Qt implementation shows real ones; tests put in their own, which answers in advance, so
// nothing ever blocks on a modal box.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    virtual void showMessage(QWidget* parent, RegisterView::MessageKind kind, const QString& title,
                             const QString& text) = 0;
    // True when the user confirmed; the dialog may reconfigure the printer.
    virtual bool execPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // Shows a window modally and returns when it has been closed.
    virtual void execModal(QDialog& dialog) = 0;
    virtual void setClipboardText(const QString& text) = 0;

    // The file dialogs, questions and the print preview. A seam that does not show them answers as a
    // user who cancels.

    // The file chosen to read, or nothing when the dialog was cancelled. filter: "Name (*.ext);;...".
    virtual std::optional<QString> askOpenFileName(QWidget* parent, const QString& title,
                                                   const QString& folder, const QString& filter) {
        (void)parent, (void)title, (void)folder, (void)filter;
        return std::nullopt;
    }
    // A check box a file dialog offers below the file name; it starts as checked says, and holds the
    // user's choice once the dialog is closed.
    // Several are offered one below the other through next.
    struct CheckOption {
        QString text;
        bool checked = false;
        CheckOption* next = nullptr;
    };
    // Looks at the file a save dialog is about to take: true when it may be taken; false when it was
    // refused and the user told why, and the dialog stays open for another choice.
    using FileCheck = std::function<bool(const QString& path)>;
    // The file chosen to write, starting from suggested, or nothing when the dialog was cancelled.
    // option, when given, is offered in the dialog; check, when given, looks at the choice first.
    virtual std::optional<QString> askSaveFileName(QWidget* parent, const QString& title,
                                                   const QString& suggested, const QString& filter,
                                                   CheckOption* option = nullptr,
                                                   const FileCheck& check = {}) {
        (void)parent, (void)title, (void)suggested, (void)filter, (void)option, (void)check;
        return std::nullopt;
    }
    // Which of the choices the user took (its index), or nothing when cancelled. A choice whose enabled
    // flag is false is offered but cannot be taken.
    virtual std::optional<int> askChoice(QWidget* parent, const QString& title, const QString& question,
                                         const QStringList& choices, const std::vector<bool>& enabled) {
        (void)parent, (void)title, (void)question, (void)choices, (void)enabled;
        return std::nullopt;
    }
    // A warning that asks whether to go on: true when the user took confirm, false for Cancel (the
    // default button).
    virtual bool askConfirm(QWidget* parent, const QString& title, const QString& text,
                            const QString& confirm) {
        (void)parent, (void)title, (void)text, (void)confirm;
        return false;
    }
    // The folder chosen, starting from start, or nothing when the dialog was cancelled.
    virtual std::optional<QString> askFolder(QWidget* parent, const QString& title, const QString& start) {
        (void)parent, (void)title, (void)start;
        return std::nullopt;
    }
    // A text typed, starting from text (one line, or several when text has several), or nothing when
    // the dialog was cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& text) {
        (void)parent, (void)title, (void)label, (void)text;
        return std::nullopt;
    }
    // Shows a print preview of pages, each drawn when the preview shows it (none held beyond what is
    // on the screen), on printer's settings. The preview's print button runs print, so the document is
    // printed as the window prints it; print returns true when it printed, which closes the preview.
    virtual void execPrintPreview(QWidget* parent, QPrinter& printer, const PagedDocument& pages,
                                  const std::function<bool()>& print) {
        (void)parent, (void)printer, (void)pages, (void)print;
    }
};

class QtDialogSeam : public DialogSeam {
public:
    // The message box showMessage shows; never wider than the screen it opens on.
    static std::unique_ptr<QMessageBox> messageBox(QWidget* parent, RegisterView::MessageKind kind,
                                                   const QString& title, const QString& text);
    void showMessage(QWidget* parent, RegisterView::MessageKind kind, const QString& title,
                     const QString& text) override;
    bool execPrintDialog(QWidget* parent, QPrinter& printer) override;
    void execModal(QDialog& dialog) override;
    void setClipboardText(const QString& text) override;
    std::optional<QString> askOpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                           const QString& filter) override;
    std::optional<QString> askSaveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                           const QString& filter, CheckOption* option = nullptr,
                                           const FileCheck& check = {}) override;
    std::optional<int> askChoice(QWidget* parent, const QString& title, const QString& question,
                                 const QStringList& choices, const std::vector<bool>& enabled) override;
    bool askConfirm(QWidget* parent, const QString& title, const QString& text,
                    const QString& confirm) override;
    std::optional<QString> askFolder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& text) override;
    void execPrintPreview(QWidget* parent, QPrinter& printer, const PagedDocument& pages,
                          const std::function<bool()>& print) override;
};

// A message box of the program's own, titled with its name.
void showProgramMessage(DialogSeam& seam, QWidget* parent, RegisterView::MessageKind kind,
                        const UserMessage& message);
// Tells the user through a window that memory ran out for a task. Showing the message needs a little
// memory too: when even that fails, the message goes to stderr.
void reportOutOfMemory(DialogSeam& seam, QWidget* parent, messages::MemoryTask task);

// A command of a window: runs it, and when memory runs out in it, the window says so and goes on as it
// was (see MemoryGuard.h).
template <class Command>
bool runWithinMemory(DialogSeam& seam, QWidget* parent, messages::MemoryTask task, Command&& command) {
    if (runWithinMemory(std::forward<Command>(command)))
        return true;
    reportOutOfMemory(seam, parent, task);
    return false;
}
