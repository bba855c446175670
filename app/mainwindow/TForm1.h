#pragma once

#include "DialogSeam.h"
#include "FindCommands.h"
#include "FormBuilder.h"
#include "MainMenu.h"
#include "PrintSurface.h"
#include "RegisterBrowser.h"
#include "RegisterView.h"
#include "WindowCommand.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressDialog>

#include <memory>
#include <string>
#include <unordered_map>

class FileCommands;
class RelatedWindow;
class StatsWindow;
class ImportCommands;
class MarkCommands;
class PageImageCommands;
class LanguageCommands;
class MarkStar;
class MarkFileCommands;
class PrintListWindow;
class HelpWindow;
class PublishingCommands;

// The main window. It builds the controls, shows what the browser tells it to, and hands every user
// action to the browser's handler of the same name; it decides nothing itself.
class TForm1 : public QMainWindow, public RegisterView {
    Q_OBJECT

public:
    // seam: where message boxes, the print dialog, modal windows and the clipboard go; null for Qt's own.
    explicit TForm1(RegisterBrowser::Options options, std::unique_ptr<DialogSeam> seam = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    const RegisterBrowser& browser() const { return m_browser; }
    // The File menu's commands.
    FileCommands& fileCommands() { return *m_files; }
    // Edit > Mark and Edit > Marks...
    MarkCommands& markCommands() { return *m_marks; }

    void setCaption(const QString& caption) override;
    void setLabelText(const char* label, const QString& text) override;
    void setLabelColor(const char* label, std::uint32_t rgb) override;
    void setBoxItems(const char* box, BoxItemsPtr items) override;
    void selectBoxItem(const char* box, int index) override;
    QString boxText(const char* box) const override;
    int boxCurrentIndex(const char* box) const override;
    void setButtonCaption(const char* button, const QString& caption) override;
    void setLetterButton(int index, bool enabled, const QString& hint) override;
    int bookIndex() const override;
    void setBookIndex(int index) override;
    int activeTab() const override;
    void setActiveTab(int index) override;
    void showMessage(MessageKind kind, const Notice& notice) override;
    QString text(BrowserText what, const QStringList& texts = {}) const override;
    void setWaitCursor(bool on) override;
    void processPendingEvents() override;
    void keepAlive() override;
    void loadProgress(const QString& name, std::size_t done, std::size_t total) override;
    void loadFinished() override;
    bool execPrintDialog() override;
    bool askToPrint(const Notice& question) override;
    Printed printSheets(std::size_t count, const std::function<SheetTexts(std::size_t)>& sheetAt) override;
    QString printerError() const override;
    void setClipboardText(const QString& text) override;
    void lockWindowUpdates(bool locked) override;
    void showAboutWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The title of the program's message boxes.

private:
    void connectControls();
    void mapControls();
    // Enter in a box of a tab: presses that tab's button. False when the widget is in no such box.
    bool pressButtonOfBox(QWidget* widget);
    // The caption the browser gave, and after it the name of a register the user named.
    void showCaption();
    template <class Widget> Widget* control(const char* name) const;

    std::unique_ptr<DialogSeam> m_seam;
    FormControls m_controls;
    std::unique_ptr<MainMenu> m_menu;
    PrintSurface m_print;
    bool m_namedAtStart; // a register was named to start with (before m_browser, which takes the options)
    RegisterBrowser m_browser;
    std::unique_ptr<FileCommands> m_files;
    std::unordered_map<std::string, QWidget*> m_controlByName;
    bool m_shown = false;
    QString m_caption;     // as the browser sets it
    QString m_captionFile; // the file name the caption ends in; none for Obitra.mrv read at start
    int m_waitCursors = 0;
    // A load or a long sort is running: the window repaints, but takes no input and does not close.
    int m_busy = 0;
    QElapsedTimer m_loadTimer;
    std::unique_ptr<QProgressDialog> m_loadProgress;
    std::unique_ptr<FindCommands> m_find; // the Search menu and its window
    std::unique_ptr<WindowCommand<StatsWindow>> m_stats;
    std::unique_ptr<WindowCommand<RelatedWindow>> m_related;
    std::unique_ptr<MarkCommands> m_marks;
    std::unique_ptr<MarkStar> m_markStar;
    std::unique_ptr<MarkFileCommands> m_markFiles;
    std::unique_ptr<PrintListWindow> m_printList; // made on first use
    std::unique_ptr<HelpWindow> m_help;           // made on first use
    std::unique_ptr<ImportCommands> m_import;
    std::unique_ptr<PublishingCommands> m_publishing; // the web site, the printed index, lists
    std::unique_ptr<PageImageCommands> m_images;
    std::unique_ptr<LanguageCommands> m_language; // View > Language
};
