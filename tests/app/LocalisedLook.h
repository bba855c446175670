#pragma once

// How the window's tests in another language look at a text: whether it is still English, and whether
// it fits the control that shows it.

#include "ValueLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextItem>
#include <QTextLayout>
#include <QToolButton>
#include <QXmlStreamReader>

// The words of the English source texts and of one translation, from the translation's .ts file.
// A text is still English when it is one of the source texts that the translation words otherwise, or
// when it holds a word of the source texts that no translation uses (proper names, "CSV", "Soundex"
// stand in both, so they never count).
class Vocabulary {
public:
    bool load(const QString& tsFile) {
        QFile f(tsFile);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&f);
        QString source;
        QString translation;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") &&
                     xml.attributes().value(QLatin1String("variants")) != QLatin1String("yes"))
                add(source, xml.readElementText());
            else if (xml.name() == QLatin1String("lengthvariant"))
                add(source, xml.readElementText());
        }
        for (const QString& w : std::as_const(m_englishWords))
            if (!m_translatedWords.contains(w))
                m_onlyEnglish.insert(w);
        return !xml.hasError() && !m_onlyEnglish.isEmpty();
    }

    // Words that are as much the language's as English ("Export" in German), though no translation of
    // the window happens to use them.
    void allow(const QStringList& words) {
        for (const QString& w : words)
            m_onlyEnglish.remove(w);
    }

    // Why text reads as English (the word or the source text), or nothing.
    QString englishIn(const QString& text) const {
        const QString plain = withoutMnemonics(text).trimmed();
        if (m_translatedSources.contains(plain))
            return QStringLiteral("the source text itself");
        for (const QString& w : words(withoutPaths(plain)))
            if (m_onlyEnglish.contains(w))
                return QStringLiteral("\"%1\"").arg(w);
        return QString();
    }

    static QString withoutMnemonics(QString text) {
        text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
        text.remove(QLatin1Char('&'));
        return text.replace(QChar(0xE000), QLatin1Char('&'));
    }

private:
    void add(const QString& source, const QString& translation) {
        if (translation.isEmpty())
            return;
        for (const QString& w : words(source))
            m_englishWords.insert(w);
        for (const QString& w : words(translation))
            m_translatedWords.insert(w);
        const QString s = withoutMnemonics(source).trimmed();
        if (s != withoutMnemonics(translation).trimmed() &&
            s.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            m_translatedSources.insert(s);
    }
    // The words of three letters or more, in lower case; the places of %1 and {page} are none, and
    // neither are names written in capitals (LANGUAGE, GEDCOM).
    static QStringList words(const QString& text) {
        static const QRegularExpression word(QStringLiteral("(?<![%{\\p{L}])\\p{L}{3,}"));
        QStringList found;
        for (auto it = word.globalMatch(text); it.hasNext();)
            if (const QString w = it.next().captured(); w != w.toUpper())
                found << w.toLower();
        return found;
    }
    // A file name or folder in a text is the user's, whatever its words.
    static QString withoutPaths(QString text) {
        static const QRegularExpression path(QStringLiteral("\\S*/\\S*|[\\w-]+\\.[A-Za-z]{2,7}\\b"));
        return text.remove(path);
    }

    QSet<QString> m_englishWords, m_translatedWords, m_onlyEnglish, m_translatedSources;
};

// Why w's text does not fit it (too wide, or off the control), or nothing.
inline QString cutShort(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    const auto width = [&fm](const QString& text) {
        return fm.horizontalAdvance(Vocabulary::withoutMnemonics(text));
    };
    const auto over = [](int need, int room) {
        return need > room ? QStringLiteral("needs %1 pixels, has %2").arg(need).arg(room) : QString();
    };
    if (qobject_cast<ValueLabel*>(w))
        return QString(); // the register's values end in "…" where they must, by design
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            Qt::mightBeRichText(label->text()))
            return QString();
        const QString shown = label->buddy()
                                  ? label->text()
                                  : QString(label->text()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
        // A label of several lines is as wide as its widest.
        int need = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            need = std::max(need, width(line));
        return over(need, room);
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return QString();
        // The picture and the text side by side in the contents of the button, as the style draws them.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return over(width(button->text()) + icon, contents.width());
    }
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title().isEmpty() ? QString() : over(width(box->title()) + 12, box->width());
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QToolButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        return b->text().isEmpty() ? QString() : over(b->sizeHint().width(), b->width());
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (QToolButton* scroll : tabs->findChildren<QToolButton*>())
            if (scroll->isVisible())
                return QStringLiteral("the tabs do not fit side by side");
        for (int i = 0; i < tabs->count(); ++i)
            if (const QString why =
                    over(width(tabs->tabText(i)) +
                             tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs),
                         tabs->tabRect(i).width());
                !why.isEmpty())
                return QStringLiteral("tab \"%1\" %2").arg(tabs->tabText(i), why);
        return QString();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && text->isReadOnly()) {
        // A text of the program's own, laid out in lines, keeps each line on one line of the box.
        for (QTextBlock b = text->document()->firstBlock(); b.isValid(); b = b.next())
            if (b.layout() && b.layout()->lineCount() > 1)
                return QStringLiteral("\"%1\" does not fit on one line").arg(b.text());
        return QString();
    }
    // A slider squeezed by the translated texts beside it can hardly be dragged.
    if (auto* slider = qobject_cast<QSlider*>(w); slider && slider->orientation() == Qt::Horizontal)
        return slider->width() < 50 ? QStringLiteral("the slider is %1 pixels long").arg(slider->width())
                                    : QString();
    if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
            more && more->isVisible())
            return QStringLiteral("the menus do not fit on the bar");
        return QString();
    }
    return QString();
}

// Why an item of a drop-down box does not fit its field, or nothing.
inline QString cutShort(QComboBox* box, const QString& item) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int need = box->fontMetrics().horizontalAdvance(item);
    return need > field.width()
               ? QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(item).arg(need).arg(field.width())
               : QString();
}

// The column titles of a table's header that are wider than their columns, each with why.
inline QStringList cutShortTitles(QHeaderView* header) {
    QStringList cut;
    if (header->orientation() != Qt::Horizontal || !header->model())
        return cut;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue;
        const QString title = header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        int need = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
        // The arrow of the column the table is sorted by stands beside its title.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
            need += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        if (need > header->sectionSize(i))
            cut << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                       .arg(title)
                       .arg(need)
                       .arg(header->sectionSize(i));
    }
    return cut;
}

// A paint device that keeps the texts drawn on it, so that what a chart or a page paints can be read.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts() const { return m_engine.texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return 2000;
        case PdmHeight: return 2000;
        case PdmWidthMM:
        case PdmHeightMM: return 500;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Shapes draw nothing: Qt's fallbacks would only turn them into one another.
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    mutable Engine m_engine;
};
