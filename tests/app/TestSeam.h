#pragma once

#include "DialogSeam.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPrinter>

#include <functional>
#include <vector>

// Answers the window's modal questions in advance and records what it was asked, so no test blocks.
class TestSeam : public DialogSeam {
public:
    struct Message {
        RegisterView::MessageKind kind;
        QString title;
        QString text;
    };

    void showMessage(QWidget*, RegisterView::MessageKind kind, const QString& title,
                     const QString& text) override {
        messages.push_back({kind, title, text});
    }
    // Confirms and sends the document to pdfFile, as a user choosing the PDF target would.
    bool execPrintDialog(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        return true;
    }
    // Looks at the window while it would be on the screen, then closes it.
    void execModal(QDialog& dialog) override {
        dialog.show();
        if (onModal)
            onModal(dialog);
        dialog.close();
    }
    void setClipboardText(const QString& text) override {
        copies.push_back(text);
        QGuiApplication::clipboard()->setText(text);
    }

    std::vector<Message> messages;
    int printDialogs = 0;
    QString pdfFile;
    std::function<void(QDialog&)> onModal;
    std::vector<QString> copies;
};
