#pragma once

#include <QPalette>

#include <array>

class ClientArea;
class QIcon;
class PageControl;
class QFrame;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QToolButton;

// The controls of the main window that its code handles directly; all others are found by objectName.
struct FormControls {
    ClientArea* client = nullptr;
    QFrame* bevel9 = nullptr;
    QFrame* panel1 = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;
    PageControl* pageControl = nullptr;
    std::array<QToolButton*, 26> letterButtons{};
    std::array<QRadioButton*, 2> bookButtons{};
};

// Where the letter bar's 26 buttons stand on the Name tab, in the window's pixels.
struct LetterBarGeometry {
    int panelWidth = 0; // Panel2 after the bar is built
    int panelLeft = 0;
    int buttonWidth = 0;
    std::array<int, 26> buttonLefts{};
    int buttonTop = 3;
    int buttonHeight = 20;
};
// tabWidth: the Name tab's width; frame: the panel's border on each side (width - client width) / 2.
LetterBarGeometry layoutLetterBar(int tabWidth, int frame);

// Creates every control of the main window at its designed place, size, caption, hint and font, named
// as designed; the window's own font must be set first, since the tab pages are measured with it.
FormControls buildForm(QMainWindow& form);

// Sets the print and close buttons level with the print list group, and centres the navigation panel
// in the gap between them, from the sizes the controls have now.
void placePrintGroupButtons(const FormControls& controls);

// The pictures of the navigation buttons and the Close button, drawn to stand out from the buttons of
// the window's palette (light or dark); again whenever the palette changes.
void showButtonPictures(const FormControls& controls, const QPalette& palette);
// Shows picture on a button of fixed size beside its text, or no picture where both would not fit (a
// translated text keeps every letter).
void showPictureWhereItFits(QPushButton& button, const QIcon& picture);
