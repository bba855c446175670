#pragma once

#include "DialogSeam.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <functional>
#include <optional>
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

    std::optional<QString> askOpenFileName(QWidget*, const QString&, const QString& folder,
                                           const QString& filter) override {
        openQuestions.push_back({folder, filter, std::nullopt, {}});
        return openAnswer;
    }
    // A refused answer is taken back, as a user who is told why and cancels.
    std::optional<QString> askSaveFileName(QWidget*, const QString&, const QString& suggested,
                                           const QString& filter, CheckOption* option = nullptr,
                                           const FileCheck& check = {}) override {
        std::vector<CheckOption> offered;
        for (CheckOption* o = option; o; o = o->next)
            offered.push_back(*o);
        saveQuestions.push_back(
            {suggested, filter, option ? std::optional<CheckOption>(*option) : std::nullopt, offered});
        if (option && saveOptionAnswer)
            option->checked = *saveOptionAnswer;
        std::size_t i = 0;
        for (CheckOption* o = option; o; o = o->next, ++i)
            if (i < saveOptionAnswers.size() && saveOptionAnswers[i])
                o->checked = *saveOptionAnswers[i];
        if (saveAnswer && check && !check(*saveAnswer))
            return std::nullopt;
        return saveAnswer;
    }
    std::optional<int> askChoice(QWidget*, const QString&, const QString& question,
                                 const QStringList& choices, const std::vector<bool>& enabled) override {
        choiceQuestions.push_back({question, choices, enabled});
        return choiceAnswer;
    }
    bool askConfirm(QWidget*, const QString&, const QString& text, const QString& confirm) override {
        confirmQuestions.push_back({text, confirm});
        if (onConfirm)
            onConfirm();
        return confirmAnswer;
    }
    std::optional<QString> askFolder(QWidget*, const QString&, const QString& start) override {
        folderQuestions.push_back(start);
        return folderAnswer;
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString& label,
                                   const QString& text) override {
        textQuestions.push_back({label, text});
        if (onText)
            onText();
        return textAnswer;
    }
    // Paints the preview's pages into previewPdf, one after the other, as the preview paints each on the
    // screen; then presses the preview's print button when pressPreviewPrint says so.
    void execPrintPreview(QWidget*, QPrinter& printer, const PagedDocument& pages,
                          const std::function<bool()>& print) override {
        ++previews;
        previewPages = pages.count();
        const QString before = printer.outputFileName();
        const QPrinter::OutputFormat format = printer.outputFormat();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewPdf);
        {
            QPainter painter(&printer);
            for (std::size_t page = 0; page < previewPages && page < previewPagesDrawn; ++page) {
                if (page > 0)
                    printer.newPage();
                pages.draw(painter, page);
            }
        }
        printer.setOutputFormat(format);
        printer.setOutputFileName(before);
        if (pressPreviewPrint)
            previewPrinted = print();
    }

    struct FileQuestion {
        QString start; // the folder or suggested file the dialog opens with
        QString filter;
        std::optional<CheckOption> option; // the (first) check box offered, as it was offered
        std::vector<CheckOption> options;  // every check box offered, in order
    };
    struct ChoiceQuestion {
        QString question;
        QStringList choices;
        std::vector<bool> enabled;
    };

    std::vector<Message> messages;
    int printDialogs = 0;
    QString pdfFile;
    std::function<void(QDialog&)> onModal;
    std::vector<QString> copies;
    std::vector<FileQuestion> openQuestions;
    std::optional<QString> openAnswer; // nothing: the dialog is cancelled
    std::vector<FileQuestion> saveQuestions;
    std::optional<QString> saveAnswer;
    std::optional<bool> saveOptionAnswer;               // nothing: the check box is left as offered
    std::vector<std::optional<bool>> saveOptionAnswers; // the same for each check box, in order
    std::vector<ChoiceQuestion> choiceQuestions;
    std::optional<int> choiceAnswer;
    struct ConfirmQuestion {
        QString text;
        QString confirm; // the button that goes on
    };
    std::vector<ConfirmQuestion> confirmQuestions;
    bool confirmAnswer = false;           // false: Cancel
    std::function<void()> onConfirm;      // runs while the question is open
    std::vector<QString> folderQuestions; // the folder each dialog started in
    std::optional<QString> folderAnswer;  // nothing: the dialog is cancelled
    struct TextQuestion {
        QString label;
        QString text; // the text offered
    };
    std::vector<TextQuestion> textQuestions;
    std::optional<QString> textAnswer;
    std::function<void()> onText; // runs while the question is open
    int previews = 0;
    std::size_t previewPages = 0;       // how many pages the last preview held
    std::size_t previewPagesDrawn = 50; // at most this many of them go into previewPdf
    QString previewPdf;
    bool pressPreviewPrint = false;
    bool previewPrinted = false;
};
