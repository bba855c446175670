#pragma once

#include <QObject>

struct MainMenu;
class QMainWindow;
class RegisterBrowser;
class RelatedWindow;

// Search > Related Records... at work: opens the Related Records window (one, made on first use, raised
// when opened again).
class RelatedCommands : public QObject {
public:
    RelatedCommands(QMainWindow& form, MainMenu& menu, RegisterBrowser& browser);
    ~RelatedCommands() override;

    RelatedWindow& window();

private:
    QMainWindow& m_form;
    RegisterBrowser& m_browser;
    RelatedWindow* m_window = nullptr; // a child of the form
};
