#pragma once

#include "RegisterView.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

// A window without a screen: it keeps what the browser shows and records every message box, printed
// sheet and clipboard copy, worded in English as mrv-tool says them (it installs no translation).
// mrv-tool and the tests run the browser against it. The print dialog is always confirmed and the
// printer never fails.
class RecordingView : public RegisterView {
public:
    struct Box {
        BoxItemsPtr list;
        int index = -1;
        QString text;
        QStringList items() const { return list ? list->all() : QStringList(); }
    };
    struct Message {
        MessageKind kind;
        QString text;  // as mrv-tool says it
        Notice notice; // what happened
    };
    struct PrintEvent {
        enum Kind { Begin, Sheet, NewPage, End, Abort } kind;
        SheetTexts texts;
        bool topHalf = false;
    };
    struct Letter {
        bool enabled = false;
        QString hint;
    };

    void setCaption(const QString& caption) override { m_caption = caption; }
    void setLabelText(const char* label, const QString& text) override { m_labels[label] = text; }
    void setLabelColor(const char* label, std::uint32_t rgb) override { m_colors[label] = rgb; }
    void setBoxItems(const char* box, BoxItemsPtr items) override;
    void selectBoxItem(const char* box, int index) override;
    QString boxText(const char* box) const override;
    int boxCurrentIndex(const char* box) const override;
    void setButtonCaption(const char* button, const QString& caption) override {
        m_buttons[button] = caption;
    }
    void setLetterButton(int index, bool enabled, const QString& hint) override;
    int bookIndex() const override { return m_bookIndex; }
    void setBookIndex(int index) override { m_bookIndex = index; }
    int activeTab() const override { return m_activeTab; }
    void setActiveTab(int index) override { m_activeTab = index; }
    void showMessage(MessageKind kind, const Notice& notice) override;
    QString text(BrowserText what, const QStringList& texts = {}) const override;
    void setWaitCursor(bool on) override { m_waitCursor = on; }
    void processPendingEvents() override {}
    bool execPrintDialog() override { return true; }
    // Records the document's steps, each of which a test's view may make fail, as a printer would take
    // them: begin, the sheets with a new page between every two, after each page its progress, then
    // the end; an abandoned document ends in Abort.
    Printed printSheets(std::size_t count, const std::function<SheetTexts(std::size_t)>& sheetAt) override;
    virtual bool beginDocument() { return record(PrintEvent::Begin); }
    virtual bool drawRecordSheet(const SheetTexts& texts, bool topHalf);
    virtual bool newPage() { return record(PrintEvent::NewPage); }
    virtual bool endDocument() { return record(PrintEvent::End); }
    virtual void abortDocument() { record(PrintEvent::Abort); }
    // After each page: pages done of pages; false cancels the print.
    virtual bool printProgress(std::size_t done, std::size_t pages) {
        (void)done, (void)pages;
        return true;
    }
    QString printerError() const override { return QStringLiteral("Printer failure"); }
    void setClipboardText(const QString& text) override { m_clipboard.push_back(text); }
    void lockWindowUpdates(bool locked) override { m_locks.push_back(locked); }
    void showAboutWindow() override { ++m_aboutShown; }

    // What a user would do with the controls.
    void typeBoxText(const char* box, const QString& text); // like typing into an editable box

    // What the view holds.
    QString caption() const { return m_caption; }
    QString label(const std::string& name) const;
    std::uint32_t color(const std::string& name) const;
    const Box& box(const std::string& name) const;
    QString buttonCaption(const std::string& name) const;
    const std::vector<Letter>& letters() const { return m_letters; }
    std::vector<Message>& messages() { return m_messages; }
    const std::vector<PrintEvent>& printed() const { return m_printed; }
    const std::vector<QString>& clipboard() const { return m_clipboard; }
    const std::vector<bool>& locks() const { return m_locks; }
    int aboutShown() const { return m_aboutShown; }
    bool waitCursor() const { return m_waitCursor; }

protected:
    bool record(PrintEvent::Kind kind, const SheetTexts& texts = {}, bool topHalf = false) {
        m_printed.push_back({kind, texts, topHalf});
        return true;
    }

private:
    QString m_caption;
    std::map<std::string, QString> m_labels;
    std::map<std::string, std::uint32_t> m_colors;
    std::map<std::string, Box> m_boxes;
    std::map<std::string, QString> m_buttons;
    std::vector<Letter> m_letters = std::vector<Letter>(26);
    int m_bookIndex = 0;
    int m_activeTab = 0;
    std::vector<Message> m_messages;
    bool m_waitCursor = false;
    std::vector<PrintEvent> m_printed;
    std::vector<QString> m_clipboard;
    std::vector<bool> m_locks;
    int m_aboutShown = 0;
};
