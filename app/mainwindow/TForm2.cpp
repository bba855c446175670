/*
 * Builds the About window: a read-only description, two credit lines, an icon and a Close button,
 * all at fixed pixel positions. The constructor creates and names the controls, then calls
 * FormCreate, which finds some of them again by those names to colour the credits and place the
 * window. The credit texts are stored untranslated and pass through one helper, so the description
 * and the labels below it show the same wording.
 */
#include "TForm2.h"
#include "ProjectVersion.h"

#include "FontSetup.h"
#include "FormBuilder.h"
#include "Messages.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the constant stays in the
// source language until credit() looks it up at run time.
const char* const TranscriptionCredit =
    QT_TRANSLATE_NOOP("TForm2", "Transcribed 2026: Tolvane Register Project, P.O. Box 212, Brenholm");
const char* const ProgramCredit =
    QT_TRANSLATE_NOOP("TForm2", "Program 2026 by the Register Viewer team, version %1");

// The comparison is between pointers, not wording: callers must pass the ProgramCredit constant
// itself, as an equal copy would keep its bare %1. The context "TForm2" has to match the one in
// the marks above, or the lookup finds no translation.
QString credit(const char* text) {
    const QString t = QCoreApplication::translate("TForm2", text);
    return text == ProgramCredit ? t.arg(QStringLiteral(MRV_VERSION)) : t;
}

// The parent owns the label. adjustSize() comes after the text and font are set because the size
// is worked out from both, so a longer translation gets a wider label.
QLabel* creditLine(QWidget* parent, const char* name, const char* text, QPoint at) {
    auto* label = new QLabel(credit(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont("Arial Narrow", 13));
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

// Translated anew on each call, so the result follows the language in force at that moment. Each
// line is a separate translation with its break fixed by hand, and an empty string makes a blank
// line.
QStringList TForm2::DescriptionLines() {
    return {
        tr("The Death Register of Tolvane County"),
        QString(),
        tr("This listing holds all the records found in the two death register books of"),
        tr("Tolvane County, which are kept at the county courthouse in Brenholm. The books"),
        tr("cover the years 1892 to 1915: the county began to record deaths when a state"),
        tr("law of 1891 required it, and stopped when the state took the records over."),
        QString(),
        tr("The transcription was made from digital images of the register books, then"),
        tr("compared with the books themselves and corrected. Every entry is copied"),
        tr("exactly as it stands in the books, spelling and abbreviations included."),
        tr("Where the handwriting left the reading of a word or a number in doubt, the"),
        tr("entry carries a question mark."),
        QString(),
        credit(TranscriptionCredit),
        credit(ProgramCredit),
        QString(),
        tr("This file and this program may be copied and passed on freely, as long as"),
        tr("this notice goes with them. They may not be used, in whole or in part, in"),
        tr("any printed or electronic publication that is sold or for which a fee is"),
        tr("charged, without the permission of the editor of the transcription, who can"),
        tr("be reached through the Tolvane County Register Project at the county"),
        tr("courthouse in Brenholm."),
        QStringLiteral(" "),
        QStringLiteral(" "),
    };
}

// CustomizeWindowHint drops the default title bar buttons, so only the hints listed with it are
// asked for.
TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(tr("About %1").arg(QCoreApplication::translate("Messages", messages::ProgramName)));
    setFont(pixelFont("Arial", 13));
    // No layout manages the controls, so their coordinates rely on this size: the memo takes the
    // upper 262 pixels and leaves a strip of 49 for the credits, icon and button.
    setFixedSize(535, 311);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(0, 0, 535, 262);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette white = memo->palette();
    white.setColor(QPalette::Base, Qt::white);
    // The background is light whatever the desktop's theme, so the text is dark whatever it.
    white.setColor(QPalette::Text, Qt::black);
    memo->setPalette(white);
    memo->setPlainText(DescriptionLines().join(QLatin1Char('\n')));

    creditLine(this, "Label1", TranscriptionCredit, {13, 271});
    creditLine(this, "Label2", ProgramCredit, {13, 286});

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(345, 271, 36, 36);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(QIcon(QStringLiteral(":/icons/mrv-viewer.png")).pixmap(32, 32));

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setGeometry(423, 276, 75, 25);
    showPictureWhereItFits(*close, style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Has to come last: FormCreate uses the memo and both labels without checking that they were
    // found.
    FormCreate(mainWindow);
}

void TForm2::FormCreate(QWidget* mainWindow) {
    // The credit lines take the description's colour as designed, before the main window recolours it.
    const QColor memoColor =
        findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->palette().color(QPalette::Base);
    for (const char* name : {"Label1", "Label2"}) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, memoColor);
        label->setPalette(palette);
    }
    // Centres on both axes first; with a main window, only the top is replaced below, and x stays
    // centred.
    CenterForm(*this, true, true);
    if (!mainWindow)
        return;
    const QRect outer = mainWindow->frameGeometry();
    const auto* main = qobject_cast<QMainWindow*>(mainWindow);
    const int clientHeight =
        main && main->centralWidget() ? main->centralWidget()->height() : mainWindow->height();
    // Half of the height that the frame, menu and other bars add around the central widget is put
    // above this window. With a main window at y 100, 700 high outside and 640 inside, the top is
    // 100 + 60 / 2 = 130.
    move(x(), outer.y() + (outer.height() - clientHeight) / 2);
}

// Changes only the memo's background; its text stays black and the credit lines keep the colour
// FormCreate gave them.
void TForm2::setDescriptionColor(const QColor& color) {
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, color);
    memo->setPalette(palette);
}

// An axis not chosen keeps its present position. On a 1920 by 1080 screen, a 535 by 311 window
// goes to x = 960 - 267 = 693 and y = 540 - 155 = 385, each half rounded down.
void TForm2::CenterForm(QWidget& form, bool horizontally, bool vertically) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = form.frameGeometry();
    const int left = horizontally ? screen.width() / 2 - outer.width() / 2 : outer.x();
    const int top = vertically ? screen.height() / 2 - outer.height() / 2 : outer.y();
    form.move(left, top);
}
