#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>

// The About window: what the register is, how it was transcribed and on which terms it may be passed on.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // mainWindow: the window it opens from; the About window's top follows that window's top.
    explicit TForm2(QWidget* mainWindow);

    void setDescriptionColor(const QColor& color);

    static QStringList DescriptionLines();
    // Places a window in the middle of the primary screen along the chosen axes.
    static void CenterForm(QWidget& form, bool horizontally, bool vertically);

private:
    void FormCreate(QWidget* mainWindow);
};
