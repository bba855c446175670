#pragma once

#include "BoxItems.h"
#include "Notice.h"
#include "SheetTexts.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

// What the register browser needs of a window. Controls are named by their objectName. The Qt
// window implements it with real widgets; tests and mrv-tool use a recording implementation.
class RegisterView {
public:
    enum class MessageKind { Error, Information };

    virtual ~RegisterView() = default;

    virtual void setCaption(const QString& caption) = 0;
    virtual void setLabelText(const char* label, const QString& text) = 0;
    virtual void setLabelColor(const char* label, std::uint32_t rgb) = 0;

    // Drop-down boxes. Selecting index -1 selects nothing and empties the box's text.
    virtual void setBoxItems(const char* box, BoxItemsPtr items) = 0;
    virtual void selectBoxItem(const char* box, int index) = 0;
    virtual QString boxText(const char* box) const = 0;
    // The item whose text the box shows, -1 when the text was typed and matches no item.
    virtual int boxCurrentIndex(const char* box) const = 0;

    virtual void setButtonCaption(const char* button, const QString& caption) = 0;
    // index 0..25 for the letters A..Z
    virtual void setLetterButton(int index, bool enabled, const QString& hint) = 0;

    virtual int bookIndex() const = 0;
    virtual void setBookIndex(int index) = 0;
    virtual int activeTab() const = 0;
    virtual void setActiveTab(int index) = 0;

    // A message box telling what happened, in the window's words.
    virtual void showMessage(MessageKind kind, const Notice& notice) = 0;
    // A text the browser puts on the window (a caption, a hint, a box's first item), in its words.
    virtual QString text(BrowserText what, const QStringList& texts = {}) const = 0;
    virtual void setWaitCursor(bool on) = 0;
    // Repaints the tabs at once and handles the waiting events without waiting for new ones.
    virtual void processPendingEvents() = 0;
    // Called now and then during a long task (a sort, a search): the window may repaint itself, but
    // takes no input until the task is done.
    virtual void keepAlive() {}
    // How far the loading of a register has come; a window shows it when loading takes a while, and
    // takes no input meanwhile. loadFinished() follows the last call.
    virtual void loadProgress(const QString& name, std::size_t done, std::size_t total) {
        (void)name, (void)done, (void)total;
    }
    virtual void loadFinished() {}

    // Printing: the dialog (false when cancelled), then a document of record sheets.
    virtual bool execPrintDialog() = 0;
    // Before a print of more than a few hundred pages (question: ManyPagesToPrint): true when the user
    // goes on. A view without a user goes on.
    virtual bool askToPrint(const Notice& question) {
        (void)question;
        return true;
    }
    enum class Printed { Done, Failed, Cancelled };
    // Prints count record sheets, two to a page (SheetLayout.h), sheetAt(i) giving the texts of the i-th
    // as it is drawn; after each page the user may cancel. A print that does not end Done leaves
    // nothing behind; Failed: printerError() says why.
    virtual Printed printSheets(std::size_t count, const std::function<SheetTexts(std::size_t)>& sheetAt) = 0;
    virtual QString printerError() const = 0;

    virtual void setClipboardText(const QString& text) = 0;
    // Stops (true) and restarts (false) the painting of the window.
    virtual void lockWindowUpdates(bool locked) = 0;

    virtual void showAboutWindow() = 0;
};
