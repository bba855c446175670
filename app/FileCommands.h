#pragma once

#include "DialogSeam.h"
#include "MainMenu.h"
#include "PrintSurface.h"
#include "RecentRegisters.h"
#include "RegisterBrowser.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QMainWindow;
class QMenu;

// The main window's File menu: open a register (from a dialog or the recent list), export records as CSV,
// preview printing, exit. Every question goes through the dialog seam; the window's state stays with the
// browser, which swaps a register in only once it has been read.
class FileCommands : public QObject {
    Q_OBJECT

public:
    // Carries out the File menu's actions of menu. view is the window's own RegisterView.
    FileCommands(QMainWindow& window, MainMenu& menu, RegisterView& view, RegisterBrowser& browser,
                 DialogSeam& seam);

    // The outcome of the start-up load: a register that opened joins the recent list; when none did,
    // the window offers the Open dialog as soon as it is shown.
    void started(const RegisterBrowser::LoadResult& result);
    void windowShown();

    // File > Open...: asks for a register and opens it.
    void open();
    // Opens the register at path (the file system's bytes), named in messages as name. True when it
    // opened; otherwise the message was shown and the window is as it was.
    bool openRegister(const std::string& path, const QString& name);
    // File > Export as CSV...: asks which records and where, then writes them.
    void exportCsv();
    // File > Print Preview...: the sheets Print or Print List would print, on screen.
    void printPreview();

    QMenu* recentMenu() const { return m_recentMenu; }

private:
    void updateRecentMenu();
    QString suggestedCsvName() const;
    // Pages as Print and Print List lay them out: one sheet on the top half, the next on the bottom.
    void paintSheets(const std::vector<SheetTexts>& sheets);
    PrintSurface::LabelLook sheetLook(const char* label) const;

    QMainWindow& m_window;
    RegisterView& m_view;
    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    RecentRegisters m_recent;
    PrintSurface m_preview;
    QString m_previewError;
    QMenu* m_recentMenu = nullptr;
    bool m_offerOpen = false;
};
