#include "DialogSeam.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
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

namespace {

// Qt's file dialog, which lets the check see a choice before the dialog takes it (and before it asks
// whether to replace an older file).
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* parent, const QString& title, const QString& filter,
                      const DialogSeam::FileCheck& check)
        : QFileDialog(parent, title, QString(), filter), m_check(check) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (m_check && !files.isEmpty() && !QFileInfo(files.front()).isDir() && !m_check(files.front()))
            return;
        QFileDialog::accept();
    }

private:
    const DialogSeam::FileCheck& m_check;
};

} // namespace

std::optional<QString> QtDialogSeam::askSaveFileName(QWidget* parent, const QString& title,
                                                     const QString& suggested, const QString& filter,
                                                     CheckOption* option, const FileCheck& check) {
    if (!option && !check) {
        const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    // A desktop's own file dialog takes no widgets and no checks of ours, so such a dialog is Qt's.
    CheckedFileDialog dialog(parent, title, filter, check);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested);
    QCheckBox* box = nullptr;
    if (option) {
        box = new QCheckBox(option->text, &dialog);
        box->setObjectName(QStringLiteral("saveOption"));
        box->setChecked(option->checked);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        else
            dialog.layout()->addWidget(box);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return std::nullopt;
    if (box)
        option->checked = box->isChecked();
    return dialog.selectedFiles().value(0);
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

std::optional<QString> QtDialogSeam::askFolder(QWidget* parent, const QString& title, const QString& start) {
    const QString folder = QFileDialog::getExistingDirectory(parent, title, start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> QtDialogSeam::askText(QWidget* parent, const QString& title, const QString& label,
                                             const QString& text) {
    bool ok = false;
    const QString typed = QInputDialog::getMultiLineText(parent, title, label, text, &ok);
    if (!ok)
        return std::nullopt;
    return typed;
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
                                    const std::function<void(QPrinter&)>& paint,
                                    const std::function<bool()>& print) {
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(*p); });
    // The preview's print button would print the preview's drawing straight to whatever the printer
    // names, a register included; it prints the window's way instead.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() != printText)
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &print] {
            if (print())
                dialog.accept();
        });
    }
    dialog.exec();
}
