#include "DialogSeam.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

void QtDialogSeam::showMessage(QWidget* parent, RegisterView::MessageKind kind, const QString& title,
                               const QString& text) {
    const QMessageBox::Icon icon =
        kind == RegisterView::MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogSeam::execPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // The user picks a printer and its settings only: no page range, no selection, no file. A machine
    // without any printer gets the PDF file target, or the dialog would offer nothing to print on.
    QAbstractPrintDialog::PrintDialogOptions options;
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogSeam::execModal(QDialog& dialog) {
    dialog.exec();
}

void QtDialogSeam::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
