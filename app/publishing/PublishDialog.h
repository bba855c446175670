#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// File > Publish as Web Site...: the site's title and the folder it goes to (a new one, an empty one, or
// one that holds a site published before, which it replaces).
class PublishDialog : public QDialog {
    Q_OBJECT

public:
    PublishDialog(QWidget* parent, const QString& title, const QString& folder);

    QString siteTitle() const;
    QString folder() const;

private:
    void updateButtons();
    void browse();

    QLineEdit* m_title = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_publish = nullptr;
};
