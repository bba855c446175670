/*
 * Builds the Search menu as a child of the given form, and gives its actions object names and
 * shortcuts but no handlers.
 */
#include "SearchMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>

namespace {

void addAction(QMenu* menu, const char* name, const char* text, const QKeySequence& key) {
    // The menu's parent, the form, owns the action, since QMenu::addAction takes no ownership.
    auto* action = new QAction(QString::fromLatin1(text), menu->parentWidget());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    menu->addAction(action);
}

} // namespace

QMenu* buildSearchMenu(QMainWindow& form) {
    auto* menu = new QMenu(QStringLiteral("&Search"), &form);
    menu->setObjectName(QStringLiteral("mnuSearch"));
    addAction(menu, "mnuFindPerson", "&Find Person...", QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(menu, "mnuFindNext", "Find &Next", QKeySequence(Qt::Key_F3));
    addAction(menu, "mnuFindPrevious", "Find &Previous", QKeySequence(Qt::SHIFT | Qt::Key_F3));
    return menu;
}
