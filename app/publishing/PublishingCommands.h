#pragma once

#include "ListLayout.h"
#include "PagedDocument.h"

#include <QObject>
#include <QString>

#include <vector>

class DialogSeam;
struct MainMenu;
class OutputGuard;
class PrintSurface;
class QMainWindow;
class RegisterBrowser;
class RecordSet;

// The File menu's ways of putting records before other readers: Publish as Web Site... (a static site
// of the records, see publish/Publisher.h), Print Index... (the printed index, on the printer or as a
// PDF file with bookmarks) and Print as List... (any record set as a table, through the same print
// preview and printer as the record sheets).
class PublishingCommands : public QObject {
    Q_OBJECT

public:
    PublishingCommands(QMainWindow& window, MainMenu& menu, RegisterBrowser& browser, DialogSeam& seam,
                       PrintSurface& print, const OutputGuard& guard);

    void publishSite();
    void printIndex();
    void printList();

private:
    // The print dialog on the window's printer, a file name there that is a register moved aside first.
    bool askPrinter();
    // The set's records as the list shows them.
    std::vector<ListRow> listRows(const RecordSet& set) const;
    // The list as pages of the window's printer.
    PagedDocument listDocument(const QString& title, const std::vector<ListRow>& rows) const;
    // Prints document on the window's printer; false when it was cancelled or failed (the failure said).
    bool print(const PagedDocument& document);

    QMainWindow& m_window;
    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    PrintSurface& m_print;
    const OutputGuard& m_guard;
    QString m_lastFolder;
};
