#include "DialogSeam.h"

#include "PrintPreview.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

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

namespace {

// Qt's own file dialog opens too narrow for its Size, Type and Date Modified columns: it opens wide
// enough for a long name and all three, and fits them to what the folder holds. A desktop's own dialog
// keeps its size.
void fitFileDialog(QFileDialog& dialog) {
    const QScreen* screen =
        dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    const int em = dialog.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    dialog.resize(std::min(em * 130, room.width() * 9 / 10),
                  std::min(std::max(dialog.height(), em * 70), room.height() * 9 / 10));
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files)
        return;
    QObject::connect(&dialog, &QFileDialog::directoryEntered, files,
                     [files] { files->setProperty("fitted", false); });
    const auto fit = [files] {
        if (files->property("fitted").toBool())
            return;
        files->setProperty("fitted", true);
        for (int column = 1; column < files->model()->columnCount(files->rootIndex()); ++column)
            files->resizeColumnToContents(column);
    };
    if (auto* model = qobject_cast<QFileSystemModel*>(files->model()))
        QObject::connect(model, &QFileSystemModel::directoryLoaded, files, fit);
}

} // namespace

std::optional<QString> QtDialogSeam::askOpenFileName(QWidget* parent, const QString& title,
                                                     const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    fitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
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
    CheckedFileDialog dialog(parent, title, filter, check);
    // A desktop's own file dialog takes no widgets and no checks of ours, so such a dialog is Qt's.
    if (option || check)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested);
    std::vector<std::pair<CheckOption*, QCheckBox*>> boxes;
    for (CheckOption* o = option; o; o = o->next) {
        auto* box = new QCheckBox(o->text, &dialog);
        // The first keeps the name it always had.
        box->setObjectName(boxes.empty() ? QStringLiteral("saveOption")
                                         : QStringLiteral("saveOption%1").arg(boxes.size() + 1));
        box->setChecked(o->checked);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        else
            dialog.layout()->addWidget(box);
        boxes.emplace_back(o, box);
    }
    fitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return std::nullopt;
    for (auto [o, box] : boxes)
        o->checked = box->isChecked();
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
    // One line, which Enter takes, unless the text offered has several already.
    const QString typed = text.contains(QLatin1Char('\n'))
                              ? QInputDialog::getMultiLineText(parent, title, label, text, &ok)
                              : QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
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

void QtDialogSeam::execPrintPreview(QWidget* parent, QPrinter& printer, const PagedDocument& pages,
                                    const std::function<bool()>& print) {
    PrintPreview preview(printer, pages, print, parent);
    preview.exec();
}

void showProgramMessage(DialogSeam& seam, QWidget* parent, RegisterView::MessageKind kind,
                        const UserMessage& message) {
    seam.showMessage(parent, kind, QCoreApplication::translate("Messages", messages::ProgramName),
                     message.forDisplay());
}

void reportOutOfMemory(DialogSeam& seam, QWidget* parent, messages::MemoryTask task) {
    const bool shown = runWithinMemory([&] {
        showProgramMessage(seam, parent, RegisterView::MessageKind::Error, messages::outOfMemory(task));
    });
    if (!shown)
        std::fputs("There is not enough memory for what was asked.\n", stderr);
}
