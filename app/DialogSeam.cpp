#include "DialogSeam.h"

#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>

std::unique_ptr<QMessageBox> QtDialogSeam::messageBox(QWidget* parent, RegisterView::MessageKind kind,
                                                      const QString& title, const QString& text) {
    const QMessageBox::Icon icon =
        kind == RegisterView::MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, parent);
    // Texts a user typed are shortened before they get here; a long line of fixed text still wraps
    // anywhere rather than widening the box past the screen.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setWordWrap(true);
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        label->setMaximumWidth(screen->availableGeometry().width() * 2 / 3);
    }
    return box;
}

void QtDialogSeam::showMessage(QWidget* parent, RegisterView::MessageKind kind, const QString& title,
                               const QString& text) {
    messageBox(parent, kind, title, text)->exec();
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

void QtDialogSeam::execModal(QDialog& dialog) { dialog.exec(); }

void QtDialogSeam::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

std::optional<QString> QtDialogSeam::askOpenFileName(QWidget* parent, const QString& title,
                                                     const QString& folder, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, title, folder, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtDialogSeam::askSaveFileName(QWidget* parent, const QString& title,
                                                     const QString& suggested, const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<int> QtDialogSeam::askChoice(QWidget* parent, const QString& title, const QString& question,
                                           const QStringList& choices, const std::vector<bool>& enabled) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QPushButton* button = box.addButton(choices[i], QMessageBox::AcceptRole);
        button->setEnabled(static_cast<std::size_t>(i) >= enabled.size() ||
                           enabled[static_cast<std::size_t>(i)]);
        if (button->isEnabled() && !box.defaultButton())
            box.setDefaultButton(button);
        buttons.push_back(button);
    }
    box.addButton(QMessageBox::Cancel);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return std::nullopt;
}

bool QtDialogSeam::askConfirm(QWidget* parent, const QString& title, const QString& text,
                              const QString& confirm) {
    const std::unique_ptr<QMessageBox> box =
        messageBox(parent, RegisterView::MessageKind::Error, title, text);
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Cancel);
    QPushButton* yes = box->addButton(confirm, QMessageBox::AcceptRole);
    box->setDefaultButton(QMessageBox::Cancel);
    box->exec();
    return box->clickedButton() == yes;
}

void QtDialogSeam::execPrintPreview(QWidget* parent, QPrinter& printer,
                                    const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(*p); });
    dialog.exec();
}
