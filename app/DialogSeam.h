#pragma once

#include "RegisterView.h"

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

// The window's ways out to modal boxes, the print dialog and the clipboard. The Qt implementation shows
// real ones; tests put in their own, which answers in advance, so nothing ever blocks on a modal box.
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
};

class QtDialogSeam : public DialogSeam {
public:
    void showMessage(QWidget* parent, RegisterView::MessageKind kind, const QString& title,
                     const QString& text) override;
    bool execPrintDialog(QWidget* parent, QPrinter& printer) override;
    void execModal(QDialog& dialog) override;
    void setClipboardText(const QString& text) override;
};
