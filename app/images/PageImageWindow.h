#pragma once

#include "PageImageFollower.h"
#include "PageImageLoader.h"

#include <QDialog>

#include <functional>

class BrowserMarks;
class DialogSeam;
class PageCanvas;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class RegisterBrowser;
class ScanCheckBar;

// View > Page Image...: the scan of the page of the record on view, beside the main window, its line
// marked by a band. It follows the main window while it is open (a step, a find, a re-sort, another
// register); the pages likely next are read in the background meanwhile, so a step shows its page at
// once. The scans' folder, their naming pattern, a book's page offset and its line guides are set here
// and kept for the register. With View > Check Against Scans... it also checks the records one after
// another (ScanCheckBar). Its logic is the PageImageFollower's; the window only shows what it is told.
class PageImageWindow : public QDialog, public PageImageDisplay {
    Q_OBJECT

public:
    PageImageWindow(RegisterBrowser& browser, DialogSeam& seam, ImageSettingsStore& store,
                    std::function<BrowserMarks&()> marks, QWidget* mainWindow);
    ~PageImageWindow() override;

    // Shows the window (beside the main window the first time) and brings it to the front.
    void present();
    // Checking against the scans: the window opens with the check bar.
    void startCheck();

    void showPage(const PageOnView& page) override;
    void prepare(const std::vector<PageSource>& sources) override;

    const PageImageFollower& follower() const { return m_follower; }
    PageCanvas& canvas() { return *m_canvas; }
    PageImageLoader& loader() { return m_loader; }
    ScanCheckBar& checkBar() { return *m_checkBar; }
    // The text shown in place of an image (empty while an image is shown).
    QString message() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void addKeys();
    void loaded(const PageSource& source, const pageimages::ReadResult& result);
    void showMessage(const QString& text);
    void showImage(const PageImage& image);
    // The size the whole page is shown at, in device pixels: what a preview is read to fit.
    QSize fitSize() const;
    void showPlace();
    void showZoom();
    void chooseFolder();
    void patternEdited();
    void guidesMoving(const Guides& guides);
    QString missingText() const;

    DialogSeam& m_seam;
    PageImageLoader m_loader;
    PageImageFollower m_follower;
    PageOnView m_onView;
    PageCanvas* m_canvas = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_place = nullptr;
    QLabel* m_file = nullptr;
    QLabel* m_zoom = nullptr;
    QSlider* m_brightness = nullptr;
    QSlider* m_contrast = nullptr;
    QCheckBox* m_guides = nullptr;
    QLineEdit* m_pattern = nullptr;
    QLabel* m_offsetLabel = nullptr;
    QSpinBox* m_offset = nullptr;
    ScanCheckBar* m_checkBar = nullptr;
};
