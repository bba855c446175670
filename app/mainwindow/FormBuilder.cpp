#include "FormBuilder.h"

#include "ButtonIcons.h"
#include "Controls.h"
#include "FontSetup.h"
#include "FormWidgets.h"
#include "LetterBar.h"
#include "Messages.h"
#include "RecordRows.h"
#include "ThemeColours.h"
#include "ValueLabel.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <optional>

namespace {

QFont arial13(bool bold = false) { return pixelFont("Arial", 13, bold); }

// The window's texts are given to the helpers below marked for translation (QT_TRANSLATE_NOOP), and
// translated here.
QString translated(const char* text, const char* context = "TForm1") {
    return *text ? QCoreApplication::translate(context, text) : QString();
}

// A text of this window of fixed size as it is shown. A translation may give a text that is too long for
// its control in more than one length (Qt's length variants, the full text first): the window shows the
// last, and the full text is then the control's hint.
struct Worded {
    QString shown;
    QString full;
    // The hint of the control: the full text where the shown one is shortened, before its own hint.
    QString hint(const QString& own) const {
        if (shown == full)
            return own;
        return own.isEmpty() ? full : full + QLatin1Char('\n') + own;
    }
};
Worded worded(const char* text, const char* context = "TForm1") {
    const QStringList lengths = translated(text, context).split(QChar(0x9c));
    return {lengths.back(), lengths.front()};
}

// Where a translated label stands: from the designed left (Left), or ending where the designed text
// ends (Right), as a caption that ends at its value's column.
enum class Anchor { Left, Right };
// The least room the design leaves between a caption and its value.
constexpr int CaptionGap = 6;

// valueLeft: where the value of a caption begins; a translated caption ends CaptionGap before it.
QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top,
              Qt::Alignment alignment = Qt::AlignLeft, const std::optional<QFont>& font = std::nullopt,
              const char* context = "TForm1", Anchor anchor = Anchor::Left, int valueLeft = -1) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    if (font)
        l->setFont(*font);
    l->setObjectName(QString::fromLatin1(name));
    // Register texts are shown as they stand: an ampersand is an ampersand, never a mnemonic or markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignment | Qt::AlignVCenter);
    l->move(left, top);
    l->adjustSize();
    const int designedEnd = l->x() + l->width();
    const Worded words = worded(text, context);
    l->setText(words.shown);
    l->setToolTip(words.hint(QString()));
    l->adjustSize();
    if (valueLeft >= 0 && words.shown != QLatin1String(text))
        l->move(valueLeft - CaptionGap - l->width(), top);
    else if (anchor == Anchor::Right)
        l->move(designedEnd - l->width(), top);
    return l;
}

QFrame* bevel(QWidget* parent, const char* name, QRect rect, int shape) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(shape);
    f->setGeometry(rect);
    return f;
}

template <class Button>
Button* button(QWidget* parent, const char* name, const char* text, const char* hint, QRect rect) {
    auto* b = new Button(parent);
    b->setObjectName(QString::fromLatin1(name));
    const Worded words = worded(text);
    b->setText(words.shown);
    b->setToolTip(words.hint(translated(hint)));
    b->setGeometry(rect);
    return b;
}

QComboBox* comboBox(QWidget* parent, const char* name, const char* hint, QRect rect) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is what the commands read. The default completer completes inline and
    // matches without regard to letter case, so leaving the box or pressing Enter would replace
    // "smith, arthur" with the list's "Smith, Arthur". Offer the list entries in a popup instead,
    // matched with letter case, so typed text is only ever replaced by an entry the user picks.
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The lists run to tens of thousands of entries: the box is not sized to them, and its popup does
    // not measure every row.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
    box->setToolTip(translated(hint));
    box->setGeometry(rect);
    return box;
}

QWidget* page(PageControl* tabs, const char* name, const char* caption) {
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(name));
    const Worded words = worded(caption);
    const int index = tabs->addTab(p, words.shown);
    if (words.shown != words.full)
        tabs->setTabToolTip(index, words.full);
    return p;
}

// Where each row of the record view stands on the client area, in the row order of RecordRows.
struct RowPlace {
    int captionLeft, captionTop;
    bool captionRightAligned;
    int valueLeft, valueTop;
};
constexpr std::array<RowPlace, RecordRowCount> RowPlaces{{
    {112, 7, true, 164, 6},     {199, 7, true, 251, 6},     {303, 7, false, 347, 6},
    {110, 33, true, 164, 32},   {114, 52, true, 164, 51},   {239, 52, false, 276, 51},
    {343, 52, false, 380, 51},  {107, 79, false, 164, 78},  {105, 97, true, 164, 95},
    {57, 122, false, 164, 121}, {62, 142, false, 164, 141}, {74, 160, false, 164, 159},
    {59, 187, false, 164, 186}, {53, 205, false, 164, 204}, {47, 230, false, 164, 230},
    {33, 249, false, 164, 248}, {32, 276, false, 164, 275}, {37, 295, false, 164, 294},
    {50, 320, false, 163, 319}, {111, 337, true, 163, 336},
}};

// A value may run up to the next caption on its line, or else to the record view's right edge, less a
// margin.
int valueRoom(const RowPlace& row, const std::array<QLabel*, RecordRowCount>& captions) {
    constexpr int Margin = 6;
    int end = 20 + 559;
    for (std::size_t r = 0; r < RowPlaces.size(); ++r)
        if (RowPlaces[r].captionTop == row.captionTop && RowPlaces[r].captionLeft > row.valueLeft)
            end = std::min(end, captions[r]->x());
    return end - Margin - row.valueLeft;
}

void buildRecordView(ClientArea* client) {
    client->setRecordView(bevel(client, "Bevel11", {20, 1, 559, 359}, QFrame::Panel | QFrame::Raised));
    const std::pair<const char*, int> lines[] = {{"Bevel1", 27},  {"Bevel2", 72},  {"Bevel3", 116},
                                                 {"Bevel4", 181}, {"Bevel5", 225}, {"Bevel6", 270},
                                                 {"Bevel10", 314}};
    for (const auto& [name, top] : lines)
        bevel(client, name, {20, top, 559, 2}, QFrame::HLine | QFrame::Sunken);

    // Every caption ends near its value's column, as designed; a longer translation reaches further left.
    std::array<QLabel*, RecordRowCount> captions{};
    for (std::size_t r = 0; r < RecordRows.size(); ++r) {
        const RowPlace& place = RowPlaces[r];
        captions[r] = label(client, RecordRows[r].captionLabel, RecordRows[r].captionText, place.captionLeft,
                            place.captionTop, place.captionRightAligned ? Qt::AlignRight : Qt::AlignLeft,
                            std::nullopt, "RecordRows", Anchor::Right, place.valueLeft);
    }
    for (std::size_t r = 0; r < RecordRows.size(); ++r) {
        const RowPlace& place = RowPlaces[r];
        auto* value = new ValueLabel(worded(RecordRows[r].captionText, "RecordRows").full,
                                     valueRoom(place, captions), client);
        value->setObjectName(QString::fromLatin1(RecordRows[r].valueLabel));
        value->move(place.valueLeft, place.valueTop);
        value->alignBaselineTo(*captions[r]);
    }
    // All that stands on the client area so far stands on the record view.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ClientArea::useRecordViewColors(*w);
}

void buildPrintListGroup(QWidget* client, FormControls& c) {
    c.bevel9 = bevel(client, "Bevel9", {29, 374, 258, 53}, QFrame::Panel | QFrame::Raised);
    label(client, "Label21", QT_TRANSLATE_NOOP("TForm1", "PRINT LIST"), 38, 378, Qt::AlignLeft,
          arial13(true));
    label(client, "Label22", QT_TRANSLATE_NOOP("TForm1", "Count"), 217, 378, Qt::AlignLeft, arial13(),
          "TForm1", Anchor::Right);
    label(client, ctl::PrintListCount, QT_TRANSLATE_NOOP("TForm1", "0"), 269, 378, Qt::AlignLeft, arial13());
    button<QPushButton>(client, ctl::btnClearPL, QT_TRANSLATE_NOOP("TForm1", "Clear List"),
                        QT_TRANSLATE_NOOP("TForm1", "Clears the print list"), {36, 398, 80, 23})
        ->setFont(arial13());
    button<QPushButton>(client, ctl::btnPrintPL, QT_TRANSLATE_NOOP("TForm1", "Print List"),
                        QT_TRANSLATE_NOOP("TForm1", "Prints the list of records 2 per page"),
                        {118, 398, 80, 23})
        ->setFont(arial13());
    button<QPushButton>(client, ctl::btnAddToPL, QT_TRANSLATE_NOOP("TForm1", "Add to List"),
                        QT_TRANSLATE_NOOP("TForm1", "Adds the current record to the print list"),
                        {200, 398, 80, 23})
        ->setFont(arial13());
}

struct Nav {
    const char* name;
    const char* hint;
    int left;
    QStyle::StandardPixmap picture;
    const char* accessibleName; // what a screen reader says for the picture
};
constexpr Nav NavButtons[] = {
    {ctl::btnFirst, QT_TRANSLATE_NOOP("TForm1", "Go to first death record (Key = HOME)"), 6,
     QStyle::SP_MediaSkipBackward, QT_TRANSLATE_NOOP("TForm1", "First record")},
    {ctl::btnJumpLeft, QT_TRANSLATE_NOOP("TForm1", "Jump back 10 death records (key = CTRL + LEFT ARROW)"),
     30, QStyle::SP_MediaSeekBackward, QT_TRANSLATE_NOOP("TForm1", "Ten records back")},
    {ctl::btnPrev, QT_TRANSLATE_NOOP("TForm1", "Previous death record (key = LEFT ARROW)"), 54,
     QStyle::SP_ArrowLeft, QT_TRANSLATE_NOOP("TForm1", "Previous record")},
    {ctl::btnNext, QT_TRANSLATE_NOOP("TForm1", "Next death record (key = RIGHT ARROW)"), 79,
     QStyle::SP_ArrowRight, QT_TRANSLATE_NOOP("TForm1", "Next record")},
    {ctl::btnJumpRight,
     QT_TRANSLATE_NOOP("TForm1", "Jump forward 10 death records (key = CTRL + RIGHT ARROW)"), 103,
     QStyle::SP_MediaSeekForward, QT_TRANSLATE_NOOP("TForm1", "Ten records forward")},
    {ctl::btnLast, QT_TRANSLATE_NOOP("TForm1", "Go to last death record (key = END)"), 127,
     QStyle::SP_MediaSkipForward, QT_TRANSLATE_NOOP("TForm1", "Last record")},
};

void buildNavigationPanel(QWidget* client, FormControls& c) {
    c.panel1 = bevel(client, "Panel1", {327, 397, 157, 32}, QFrame::Panel | QFrame::Raised);
    for (const Nav& nav : NavButtons) {
        auto* b = button<QToolButton>(c.panel1, nav.name, "", nav.hint, {nav.left, 5, 23, 22});
        b->setAccessibleName(translated(nav.accessibleName));
    }
}

void buildLetterBar(QWidget* tabName, int tabWidth, FormControls& c) {
    auto* panel2 = bevel(tabName, "Panel2", {11, 19, 510, 25}, QFrame::Panel | QFrame::Sunken);
    panel2->setLineWidth(2);
    const int frame = (panel2->width() - panel2->contentsRect().width()) / 2;
    const LetterBarGeometry g = layoutLetterBar(tabWidth, frame);
    // 6 points at the design's 120 pixels per inch, in pixels like every other size of the window.
    const QFont font = pixelFont("Comic Sans MS", 10, true);
    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar('A' + i));
        auto* b = new QToolButton(panel2);
        b->setObjectName(QStringLiteral("SpeedButton") + letter);
        b->setText(letter);
        b->setFont(font);
        b->setGeometry(g.buttonLefts[static_cast<std::size_t>(i)], g.buttonTop, g.buttonWidth,
                       g.buttonHeight);
        b->setEnabled(false);
        b->setToolTip(messages::text(BrowserText::LetterHint, {QString(QChar('A' + i))}));
        b->setAccessibleName(QCoreApplication::translate("TForm1", "Letter %1").arg(letter));
        c.letterButtons[static_cast<std::size_t>(i)] = b;
    }
    panel2->setGeometry(g.panelLeft, panel2->y(), g.panelWidth, panel2->height());
}

void buildTabs(QWidget* client, FormControls& c) {
    auto* tabs = new PageControl(client);
    c.pageControl = tabs;
    tabs->setObjectName(QStringLiteral("PageControl1"));
    tabs->setToolTip(
        translated(QT_TRANSLATE_NOOP("TForm1", "Sorts records by tab name field & allows searching")));
    tabs->setGeometry(29, 437, 541, 95);

    QWidget* name = page(tabs, "tabName", QT_TRANSLATE_NOOP("TForm1", "Name"));
    QWidget* death = page(tabs, "tabDeath", QT_TRANSLATE_NOOP("TForm1", "Date of Death"));
    QWidget* pageTab = page(tabs, "tabPage", QT_TRANSLATE_NOOP("TForm1", "Book/Page"));
    QWidget* father = page(tabs, "tabFather", QT_TRANSLATE_NOOP("TForm1", "Father"));
    QWidget* mother = page(tabs, "tabMother", QT_TRANSLATE_NOOP("TForm1", "Mother"));
    QWidget* place = page(tabs, "tabPlace", QT_TRANSLATE_NOOP("TForm1", "Place of Death"));
    QWidget* interment = page(tabs, "tabInterment", QT_TRANSLATE_NOOP("TForm1", "Interment"));

    tabs->ensurePolished();
    buildLetterBar(name, tabs->pageRect().width(), c);

    label(death, "Label25", QT_TRANSLATE_NOOP("TForm1", "Month"), 19, 9);
    label(death, "Label26", QT_TRANSLATE_NOOP("TForm1", "Day"), 144, 9);
    label(death, "Label27", QT_TRANSLATE_NOOP("TForm1", "Year"), 230, 9);
    comboBox(death, ctl::cbMonth, QT_TRANSLATE_NOOP("TForm1", "Select the month"), {19, 28, 100, 24})
        ->setFont(arial13());
    comboBox(death, ctl::cbDay, QT_TRANSLATE_NOOP("TForm1", "Select the day"), {145, 28, 58, 24})
        ->setFont(arial13());
    comboBox(death, ctl::cbYear, QT_TRANSLATE_NOOP("TForm1", "Select the year"), {230, 28, 78, 25});
    button<QPushButton>(death, ctl::btnDeathDate, QT_TRANSLATE_NOOP("TForm1", "Find"),
                        QT_TRANSLATE_NOOP("TForm1", "Find the death date"), {316, 28, 95, 25});
    button<QPushButton>(death, ctl::btnNewSearch, QT_TRANSLATE_NOOP("TForm1", "New search"),
                        QT_TRANSLATE_NOOP("TForm1", "Reset the search to start anew"), {419, 28, 95, 25});

    const Worded bookNumber = worded(QT_TRANSLATE_NOOP("TForm1", "Book Number"));
    auto* rgBook = new QGroupBox(bookNumber.shown, pageTab);
    rgBook->setToolTip(bookNumber.hint(QString()));
    rgBook->setObjectName(QStringLiteral("rgBook"));
    rgBook->setGeometry(46, 9, 119, 40);
    for (int i = 0; i < 2; ++i) {
        // Two columns of equal width, as a radio group lays out its items.
        auto* item = button<QRadioButton>(rgBook, i == 0 ? "rbBook1" : "rbBook2", i == 0 ? "1" : "2", "",
                                          {8 + i * 55, 18, 50, 20});
        c.bookButtons[static_cast<std::size_t>(i)] = item;
    }
    c.bookButtons[0]->setChecked(true);
    label(pageTab, "Label19", QT_TRANSLATE_NOOP("TForm1", "Page Number:"), 187, 28);
    comboBox(pageTab, ctl::cbPage, QT_TRANSLATE_NOOP("TForm1", "Select the page number"), {295, 24, 81, 25});
    button<QPushButton>(pageTab, ctl::btnGo, QT_TRANSLATE_NOOP("TForm1", "Go"),
                        QT_TRANSLATE_NOOP("TForm1", "Go to the page"), {413, 24, 75, 25});

    struct Find {
        QWidget* tab;
        const char *box, *boxHint, *button, *buttonHint;
    };
    const Find finds[] = {
        {father, ctl::cbFather, QT_TRANSLATE_NOOP("TForm1", "Select the father's name"), ctl::btnFather,
         QT_TRANSLATE_NOOP("TForm1", "Find the father")},
        {mother, ctl::cbMother, QT_TRANSLATE_NOOP("TForm1", "Select the mother's name"), ctl::btnMother,
         QT_TRANSLATE_NOOP("TForm1", "Find the Mother")},
        {place, ctl::cbPOD, QT_TRANSLATE_NOOP("TForm1", "Select the place of death"), ctl::btnFindPOD,
         QT_TRANSLATE_NOOP("TForm1", "Find the place of death")},
        {interment, ctl::cbInter, QT_TRANSLATE_NOOP("TForm1", "Select the place of interment"),
         ctl::btnFindInter, QT_TRANSLATE_NOOP("TForm1", "Find the place of interment")},
    };
    for (const Find& f : finds) {
        comboBox(f.tab, f.box, f.boxHint, {87, 19, 275, 25});
        button<QPushButton>(f.tab, f.button, QT_TRANSLATE_NOOP("TForm1", "Find"), f.buttonHint,
                            {371, 19, 75, 25});
    }
}

} // namespace

FormControls buildForm(QMainWindow& form) {
    FormControls c;
    c.client = new ClientArea(&form);
    c.client->setObjectName(QStringLiteral("ClientArea"));
    form.setCentralWidget(c.client);
    buildRecordView(c.client);

    bevel(c.client, "Bevel7", {20, 367, 559, 172}, QFrame::Panel | QFrame::Raised);
    label(c.client, "Label34", QT_TRANSLATE_NOOP("TForm1", "Record #"), 349, 375, Qt::AlignLeft, arial13(),
          "TForm1", Anchor::Right);
    label(c.client, ctl::RecordNumber, "", 406, 375, Qt::AlignLeft, arial13());
    buildPrintListGroup(c.client, c);
    buildNavigationPanel(c.client, c);
    buildTabs(c.client, c);
    c.btnPrint = button<QPushButton>(c.client, ctl::btnPrint, QT_TRANSLATE_NOOP("TForm1", "Print"),
                                     QT_TRANSLATE_NOOP("TForm1", "Prints the currentl displayed record"),
                                     {495, 373, 75, 28});
    showPictureWhereItFits(*c.btnPrint, printerIcon());
    c.btnClose = button<QPushButton>(c.client, ctl::btnClose, QT_TRANSLATE_NOOP("TForm1", "Close"),
                                     QT_TRANSLATE_NOOP("TForm1", "Closes the program"), {495, 403, 75, 28});
    showButtonPictures(c, form.palette());
    return c;
}

void showButtonPictures(const FormControls& c, const QPalette& palette) {
    const auto show = [&palette](QAbstractButton* b, QStyle::StandardPixmap picture) {
        // Previous and next are drawn here: a desktop theme's arrows may not read at all.
        if (picture == QStyle::SP_ArrowLeft || picture == QStyle::SP_ArrowRight)
            b->setIcon(arrowIcon(picture == QStyle::SP_ArrowLeft ? Qt::LeftArrow : Qt::RightArrow));
        else
            b->setIcon(iconForPalette(b->style()->standardIcon(picture), palette));
    };
    for (const Nav& nav : NavButtons)
        show(c.panel1->findChild<QAbstractButton*>(QString::fromLatin1(nav.name)), nav.picture);
    showPictureWhereItFits(
        *c.btnClose,
        iconForPalette(c.btnClose->style()->standardIcon(QStyle::SP_DialogCloseButton), palette));
}

void showPictureWhereItFits(QPushButton& button, const QIcon& picture) {
    // A text longer than the designed one (a translation) keeps all its letters: the picture gives way.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = picture;
    option.iconSize = button.iconSize();
    const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const int needed =
        button.fontMetrics().horizontalAdvance(QString(button.text()).remove(QLatin1Char('&'))) +
        button.iconSize().width() + 4;
    button.setIcon(needed <= room ? picture : QIcon());
}

void placePrintGroupButtons(const FormControls& c) {
    const QRect group = c.bevel9->geometry();
    c.btnPrint->move(c.btnPrint->x(), group.y());
    c.btnClose->move(c.btnClose->x(), c.btnPrint->y() + c.btnPrint->height() + 3);
    const int e = group.x() + group.width();
    const int left = e + (c.btnPrint->x() - e) / 2 - c.panel1->width() / 2;
    c.panel1->move(left, group.y() + group.height() - c.panel1->height());
}

LetterBarGeometry layoutLetterBar(int tabWidth, int frame) {
    LetterBarGeometry g;
    const int firstWidth = tabWidth - 20;
    const int clientWidth = firstWidth - 2 * frame;
    g.buttonWidth = clientWidth / 26;
    int x = 3;
    for (int i = 0; i < 26; ++i) {
        g.buttonLefts[static_cast<std::size_t>(i)] = x;
        x += g.buttonWidth;
    }
    const int newClient = g.buttonLefts[25] + g.buttonWidth + 3;
    g.panelWidth = newClient + 2 * frame;
    g.panelLeft = (tabWidth - g.panelWidth) / 2;
    return g;
}
