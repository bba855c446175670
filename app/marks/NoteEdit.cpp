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

// A word wider than the box is broken where the box ends, so that no note needs scrolling sideways.
NoteEdit::NoteEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void NoteEdit::wrapFor(const QString& text) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && hasLongWord(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void NoteEdit::showNote(const QString& note) {
    setWordWrapMode(hasLongWord(note) ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    const qsizetype pasted = text.size();
    const qsizetype fits = std::max<qsizetype>(0, room());
    if (text.size() > fits) {
        text.truncate(fits);
        // Never half a character.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    const qsizetype left = pasted - text.size();
    // What the database would take out (control characters; a line end of two characters is one) is
    // left out here, so that the box holds the note as it is saved and is not filled again under the
    // user's cursor once it is.
    text = cleanNote(text).value_or(QString());
    wrapFor(text);
    if (!text.isEmpty())
        textCursor().insertText(text);
    if (left > 0 && m_cut)
        m_cut(left);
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
