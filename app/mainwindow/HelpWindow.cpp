/*
 * Shows the built-in manual and a generated table of keys in one modeless dialog around a single
 * text browser. showManual() loads a resource page, while showKeyboardShortcuts() builds HTML from
 * a fixed list of window keys and from the live menus. Both replace the browser's content, set the
 * title to match and end in present(), which places the window and gives the browser the focus.
 */
#include "HelpWindow.h"

#include "MainMenu.h"
#include "Translation.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <vector>

QString HelpWindow::manualUrl() {
    const QString page = QStringLiteral("index.%1.html").arg(Translation::installed().language());
    return QFile::exists(QStringLiteral(":/manual/") + page) ? QStringLiteral("qrc:/manual/") + page
                                                             : QStringLiteral("qrc:/manual/index.html");
}

namespace {

// The main window's own keys, which no menu carries: named as the system names keys (in the window's
// language), or, for what is no one key, in words.
struct Key {
    // Alternatives that do the same thing, not a sequence to be pressed in turn.
    std::vector<QKeySequence> keys;
    const char* words; // when keys is empty
    const char* does;
};
// Made once, at the first call. It holds the source texts only; keysText() and the table builder
// translate them at each use, in the context "HelpWindow" that the entries are marked with.
const std::vector<Key>& windowKeys() {
    static const std::vector<Key> keys = {
        {{Qt::Key_Home}, nullptr, QT_TRANSLATE_NOOP("HelpWindow", "First record")},
        {{Qt::Key_End}, nullptr, QT_TRANSLATE_NOOP("HelpWindow", "Last record")},
        {{Qt::Key_Left, Qt::Key_Up}, nullptr, QT_TRANSLATE_NOOP("HelpWindow", "Previous record")},
        {{Qt::Key_Right, Qt::Key_Down}, nullptr, QT_TRANSLATE_NOOP("HelpWindow", "Next record")},
        {{Qt::CTRL | Qt::Key_Left, Qt::CTRL | Qt::Key_Up},
         nullptr,
         QT_TRANSLATE_NOOP("HelpWindow", "Ten records back")},
        {{Qt::CTRL | Qt::Key_Right, Qt::CTRL | Qt::Key_Down},
         nullptr,
         QT_TRANSLATE_NOOP("HelpWindow", "Ten records forward")},
        {{},
         QT_TRANSLATE_NOOP("HelpWindow", "Enter in a box of a tab"),
         QT_TRANSLATE_NOOP("HelpWindow", "Presses the tab's button (Go, Find, Find next)")},
        {{},
         QT_TRANSLATE_NOOP("HelpWindow", "Alt+letter"),
         QT_TRANSLATE_NOOP("HelpWindow", "Opens the menu or presses the button whose letter is underlined")},
    };
    return keys;
}

QString keysText(const Key& k) {
    if (k.keys.empty())
        return QCoreApplication::translate("HelpWindow", k.words);
    QStringList names;
    // Left and Up come out as "Left, Up" where the system names the keys so.
    for (const QKeySequence& key : k.keys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

// The menu is kept by reference and must outlive this window. mainWindow must not be null, since
// present() dereferences the parent.
HelpWindow::HelpWindow(const MainMenu& menu, QWidget* mainWindow) : QDialog(mainWindow), m_menu(menu) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Manual - Tolvane County Death Records"));
    setModal(false);
    setSizeGripEnabled(true);
    // An open manual does not count among the windows that keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("manualBrowser"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    auto* back = new QPushButton(tr("&Back"), this);
    back->setObjectName(QStringLiteral("btnManualBack"));
    auto* contents = new QPushButton(tr("C&ontents"), this);
    contents->setObjectName(QStringLiteral("btnManualContents"));
    auto* close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("btnCloseManual"));
    // Push buttons in a dialog are auto-default, so an Enter the browser leaves unused would press
    // one of them.
    for (QPushButton* b : {back, contents, close})
        b->setAutoDefault(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    // backwardAvailable comes only with navigation, so the state before the first page is set by
    // hand.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this, [this] { showManual(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
}

// The section is given without "#": "marks" would make qrc:/manual/index.html#marks. Without one
// the page opens at its top, which is what the Contents button uses.
void HelpWindow::showManual(const QString& section) {
    QUrl url(manualUrl());
    if (!section.isEmpty())
        url.setFragment(section);
    m_browser->setSource(url);
    setWindowTitle(tr("Manual - Tolvane County Death Records"));
    present();
}

void HelpWindow::showKeyboardShortcuts() {
    m_browser->setHtml(keyboardShortcutsHtml(m_menu));
    setWindowTitle(tr("Keyboard Shortcuts - Tolvane County Death Records"));
    present();
}

void HelpWindow::present() {
    // Measured in the font's own letters, so the size follows the font: with an x 7 pixels wide it
    // is 700 by 665.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('x'));
    WindowPlacement::of(*parentWidget())
        .present(*this, {QStringLiteral("helpWindow"), QSize(em * 100, em * 95)});
    m_browser->setFocus(Qt::ShortcutFocusReason);
}

QString HelpWindow::keyboardShortcutsHtml(const MainMenu& menu) {
    QString html =
        QStringLiteral("<h2>%1</h2><table cellpadding=\"3\">").arg(escaped(tr("Keyboard Shortcuts")));
    // Both texts go into one arg() call, which fills the places in a single pass; a "%2" within
    // the key text would not be taken for a place. Escaping keeps "<" or "&" in a translation from
    // being read as markup.
    const auto row = [&html](const QString& keys, const QString& does) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(escaped(keys), escaped(does));
    };
    const auto heading = [&html](const QString& title) {
        html += QStringLiteral("<tr><td colspan=\"2\"><br><i>%1</i></td></tr>").arg(escaped(title));
    };
    heading(tr("Main window"));
    for (const Key& k : windowKeys())
        row(keysText(k), tr(k.does));
    // The menus as they stand, so that the list cannot differ from them.
    const auto* window = qobject_cast<const QWidget*>(menu.open.parent());
    // Only the menus of the bar are direct children of the window. Submenus belong to their menu
    // and are passed over, and so is an action standing on the bar itself.
    for (const QMenu* m : window->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        bool any = false;
        for (const QAction* a : m->actions())
            if (!a->shortcut().isEmpty()) {
                // The heading waits for the first action with a key, so a menu without keys leaves
                // no empty heading. title() and text() return copies, so removing the "&" does not
                // touch the menus.
                if (!any)
                    heading(m->title().remove(QLatin1Char('&')));
                any = true;
                row(a->shortcut().toString(QKeySequence::NativeText), a->text().remove(QLatin1Char('&')));
            }
    }
    return html + QStringLiteral("</table>");
}
