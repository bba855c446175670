#pragma once

#include "PagedDocument.h"

#include <QDialog>
#include <QImage>

#include <cstddef>
#include <functional>

class QAction;
class QLabel;
class QPainter;
class QPrinter;
class QScrollArea;
class QSpinBox;

// The print preview: one page on the screen at a time, drawn when it is shown and let go when another
// is, so that a document of half a million pages takes the memory of one. The user turns the pages
// with the buttons, the page box, Page Up and Page Down, Ctrl+Home and Ctrl+End; fits the page's width
// or the whole page to the window or zooms in steps; turns the paper to portrait or landscape, sets
// the page up, and prints (print returns true when it printed, which closes the preview).
class PrintPreview : public QDialog {
    Q_OBJECT

public:
    PrintPreview(QPrinter& printer, PagedDocument pages, std::function<bool()> print, QWidget* parent);
    ~PrintPreview() override;

    std::size_t currentPage() const { return m_page; }
    void showPage(std::size_t page);
    // The page as it is drawn on the screen now; a null image when it could not be drawn.
    const QImage& pageImage() const { return m_image; }
    // How many times a page was drawn since the preview opened.
    std::size_t pagesDrawn() const { return m_drawn; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Fit { Width, Page, None };
    void buildControls();
    void setFit(Fit fit);
    void zoomBy(double factor);
    void setOrientation(bool landscape);
    void pageSetup();
    void printDocument();
    // Draws the current page again at the zoom of the moment and shows it.
    void redraw();
    double fitZoom() const;
    void updateControls();
    // The document's pages counted again, for the paper as it is set up now.
    void recount();

    QPrinter& m_printer;
    PagedDocument m_pages;
    std::function<bool()> m_print;
    std::size_t m_count = 0; // pages
    std::size_t m_page = 0;
    std::size_t m_drawn = 0;
    Fit m_fit = Fit::Page;
    double m_zoom = 1.0; // screen pixels per pixel of a page at 96 per inch
    QImage m_image;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_view = nullptr;
    QSpinBox* m_pageBox = nullptr;
    QLabel* m_pageCount = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_portrait = nullptr;
    QAction* m_landscape = nullptr;
};
