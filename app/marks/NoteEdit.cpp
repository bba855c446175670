#include "NoteEdit.h"

#include "Mark.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A run of characters without a blank longer than this is broken anywhere.
constexpr qsizetype LongestWord = 1000;

bool hasLongWord(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWord)
            return true;
    }
    return false;
}

} // namespace

NoteEdit::NoteEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void NoteEdit::wrapFor(const QString& text) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && hasLongWord(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void NoteEdit::showNote(const QString& note) {
    setWordWrapMode(hasLongWord(note) ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    setPlainText(note);
}

QString NoteEdit::note() const {
    return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

qsizetype NoteEdit::room() const {
    const QTextCursor cursor = textCursor();
    const qsizetype length = document()->characterCount() - 1; // without the last paragraph's end
    return MaxNoteLength - length + (cursor.selectionEnd() - cursor.selectionStart());
}

bool NoteEdit::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void NoteEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    QString text = source->text();
    const qsizetype fits = std::max<qsizetype>(0, room());
    const qsizetype left = text.size() > fits ? text.size() - fits : 0;
    if (left > 0) {
        text.truncate(fits);
        // Never half a character.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    wrapFor(text);
    if (!text.isEmpty())
        textCursor().insertText(text);
    if (left > 0 && m_cut)
        m_cut(source->text().size() - text.size());
}

void NoteEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool inserts = !text.isEmpty() && (text.front().isPrint() || text == QLatin1String("\r"));
    if (inserts && room() < text.size()) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NoteEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (room() < event->commitString().size()) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
