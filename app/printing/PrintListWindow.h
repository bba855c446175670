#pragma once

#include <QDialog>

#include <cstddef>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class RecordSetModel;
class RegisterBrowser;

// File > View Print List...: the records on the print list, in the order they were added (the same record
// as often as it was added), each with its number in the main window's order, its name, its date of
// death and where it stands in the books. The user takes some or all of them off the list; choosing
// one (a click, or Enter) shows it in the main window. It follows the print list and the main window's
// order while it is open, and the main window's Count follows it.
class PrintListWindow : public QDialog {
    Q_OBJECT

public:
    PrintListWindow(RegisterBrowser& browser, QWidget* mainWindow);
    ~PrintListWindow() override;

    // Shows the window beside the main window, brings it to the front and puts the cursor in the list.
    void present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listAgain();
    void renumber();
    void removeSelected();
    void choose(int row);
    void updateButtons();
    std::vector<std::size_t> selectedEntries() const;

    RegisterBrowser& m_browser;
    RecordSetModel* m_model = nullptr;
    QLabel* m_count = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_removeAll = nullptr;
    // The list changed while the window was closed: it is taken again when it opens.
    bool m_stale = true;
};
