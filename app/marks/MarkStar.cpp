#include "MarkStar.h"

#include "Mark.h"
#include "RegisterBrowser.h"
#include "ThemeColours.h"

#include <QCoreApplication>
#include <QEvent>

MarkStar::MarkStar(QWidget* parent, RegisterBrowser& browser, QLabel& recordNumber,
                   std::function<std::optional<Mark>()> markOnView)
    : QLabel(parent), m_recordNumber(recordNumber), m_markOnView(std::move(markOnView)) {
    setObjectName(QStringLiteral("lblMarkStar"));
    setTextFormat(Qt::PlainText);
    setAccessibleName(tr("Marked record"));
    colour();
    hide();
    // A mark set or cleared tells the record sets' followers (the marked records are one). Looked at
    // once every follower has heard, the marks of another register among them.
    const auto later = [this] { QMetaObject::invokeMethod(this, &MarkStar::refresh, Qt::QueuedConnection); };
    for (void (RegisterBrowser::*signal)() :
         {&RegisterBrowser::registerSwapped, &RegisterBrowser::recordShown,
          &RegisterBrowser::recordSetsChanged})
        connect(&browser, signal, this, later);
}

void MarkStar::refresh() {
    const std::optional<Mark> mark = m_markOnView ? m_markOnView() : std::nullopt;
    if (!mark || mark->isEmpty()) {
        hide();
        return;
    }
    setText(mark->star ? QStringLiteral("\u2605") : QStringLiteral("\u2606"));
    QStringList says;
    if (mark->star)
        says << tr("Starred");
    if (mark->status != MarkStatus::None)
        says << tr("Status: %1")
                    .arg(QCoreApplication::translate("MarksWindow",
                                                     statusName(mark->status).toLatin1().constData()));
    if (!mark->note.isEmpty())
        says << tr("Note: %1").arg(QString(mark->note).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    setToolTip(says.join(QLatin1Char('\n')));
    adjustSize();
    // Right of the number, whose width follows the number; level with it.
    const QRect number = m_recordNumber.geometry();
    move(number.right() + 1 + 4, number.top() + (number.height() - height()) / 2);
    show();
}

void MarkStar::colour() {
    // A gold that reads on the window's background, light or dark.
    const QColor background = palette().color(QPalette::Window);
    QColor gold(176, 120, 0);
    if (contrastRatio(gold, background) < 3)
        gold = QColor(255, 200, 60);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, gold);
    setPalette(p);
}

void MarkStar::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        colour();
}
