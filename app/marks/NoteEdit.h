#pragma once

#include <QPlainTextEdit>

#include <functional>

// The Marks window's note box. It takes at most MaxNoteLength characters, as the marks database keeps
// them: typing stops there, and a paste is cut to what still fits (cut() is told how much was left
// out) and loses what the database would not keep (control characters). A long note shows without
// freezing the window: a line of thousands of characters without a blank, which Qt would otherwise lay
// out again and again to find where to break it, is broken anywhere.
class NoteEdit : public QPlainTextEdit {
public:
    explicit NoteEdit(QWidget* parent = nullptr);

    // Shows note (as the database has it), replacing what the box holds.
    void showNote(const QString& note);
    // What the box holds, as typed (a no-break space stays one).
    QString note() const;
    // Called with how many characters of a paste were left out.
    void onCut(std::function<void(qsizetype)> cut) { m_cut = std::move(cut); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many more characters the box takes, the selection (which an insertion replaces) counted free.
    qsizetype room() const;
    // Breaks lines anywhere from now on when text holds a long run without a blank.
    void wrapFor(const QString& text);

    std::function<void(qsizetype)> m_cut;
};
