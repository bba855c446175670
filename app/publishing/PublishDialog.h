#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

// File > Publish as Web Site...: the site's title, the language of its pages (the window's to begin with)
// and the folder it goes to (a new one, an empty one, or one that holds a site published before, which it
// replaces).
class PublishDialog : public QDialog {
    Q_OBJECT

public:
    PublishDialog(QWidget* parent, const QString& title, const QString& folder);

    QString siteTitle() const;
    QString folder() const;
    // "en", "es", "de".
    QString language() const;

private:
    void updateButtons();
    void browse();

    QLineEdit* m_title = nullptr;
    QLineEdit* m_folder = nullptr;
    QComboBox* m_language = nullptr;
    QPushButton* m_publish = nullptr;
};
