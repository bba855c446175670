#pragma once

#include "ScanCheck.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class BrowserMarks;
class DialogSeam;
class QKeyEvent;
class QLabel;
class QPushButton;
class RegisterBrowser;
struct PageOnView;

// Checking the transcription against the scans, under the page's image: the record on view and its
// status, the progress ("412 of 3,000 checked"), and the three steps with their keys: Enter confirms
// the record and shows the next one, F flags it "to do" with a note (asked for) and shows the next one,
// Backspace goes back one. It writes research marks only (ScanCheck).
class ScanCheckBar : public QWidget {
    Q_OBJECT

public:
    // marks opens the research marks on first use.
    ScanCheckBar(RegisterBrowser& browser, DialogSeam& seam, std::function<BrowserMarks&()> marks,
                 QWidget* parent);
    ~ScanCheckBar() override;

    // Opens the bar; false, with a message, when the marks cannot be changed.
    bool start();
    void stop();
    // Carries out a key of the check while it runs; false for any other key.
    bool handleKey(const QKeyEvent& event);

    void confirm();
    void flag();
    void back();
    // Another record is on view.
    void recordShown(const PageOnView& page);

private:
    void showProgress();
    void report(const MarkWrite& write);

    RegisterBrowser& m_browser;
    DialogSeam& m_seam;
    std::function<BrowserMarks&()> m_openMarks;
    BrowserMarks* m_marks = nullptr;
    std::unique_ptr<ScanCheck> m_check;
    QLabel* m_record = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_flag = nullptr;
    QPushButton* m_back = nullptr;
    // Where the record on view stands, as the register writes it.
    QString m_book, m_page, m_line;
    QMetaObject::Connection m_marksChanged;
};
