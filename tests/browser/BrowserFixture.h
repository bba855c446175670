#pragma once

#include "RecordingView.h"
#include "RegisterBrowser.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The caption and value labels that the key highlight recolours, written out here rather than taken
// from the program's table, so that a mistake there shows.
inline const std::vector<std::string> KeyLabels = {
    "Label20",   "lblBook", "Label0",    "lblPage", "Label1", "lblLine", "Label2", "lblName", "Label6",
    "lblFather", "Label7",  "lblMother", "Label11", "lblDOD", "Label12", "lblPOD", "Label15", "lblPoI"};

// The recording window, plus what it cannot see by itself: how often the print dialog opened, the
// label colours at the moment each sheet was drawn, and the cursor while pending events ran; and the
// answers a test gives in advance: the print dialog cancelled, a printer failing at its n-th call, a
// clipboard that fails; and what happens while a register loads.
class ProbeView : public RecordingView {
public:
    bool execPrintDialog() override {
        ++dialogs;
        return printDialogAnswer;
    }
    bool beginDocument() override { return printerCall() && RecordingView::beginDocument(); }
    bool drawRecordSheet(const SheetTexts& texts, bool topHalf) override {
        if (!printerCall())
            return false;
        std::map<std::string, std::uint32_t> colours;
        for (const std::string& label : KeyLabels)
            colours[label] = color(label);
        sheetColours.push_back(colours);
        return RecordingView::drawRecordSheet(texts, topHalf);
    }
    bool newPage() override { return printerCall() && RecordingView::newPage(); }
    bool endDocument() override { return printerCall() && RecordingView::endDocument(); }
    void processPendingEvents() override {
        waitCursorDuringEvents.push_back(waitCursor());
        ++eventPasses;
    }
    bool printProgress(std::size_t done, std::size_t pages) override {
        if (onPrintProgress)
            onPrintProgress();
        return RecordingView::printProgress(done, pages);
    }
    void setClipboardText(const QString& text) override {
        if (onClipboard)
            onClipboard();
        RecordingView::setClipboardText(text);
    }
    void loadProgress(const QString&, std::size_t, std::size_t) override {
        if (onLoadProgress)
            onLoadProgress();
    }

    int dialogs = 0;
    std::vector<std::map<std::string, std::uint32_t>> sheetColours;
    std::vector<bool> waitCursorDuringEvents;
    int eventPasses = 0;
    bool printDialogAnswer = true;
    int failAt = -1; // the printer fails at this document call (0-based: begin, sheets, new pages, end)
    std::function<void()> onClipboard;
    std::function<void()> onPrintProgress; // after each printed page: what the window does meanwhile
    std::function<void()> onLoadProgress;  // while a register loads: what another program does meanwhile

private:
    bool printerCall() { return printerCalls++ != failAt; }
    int printerCalls = 0;
};

// A browser over a fixture register, started as the window starts: FormCreate, then FormShow.
struct Window {
    explicit Window(const QString& fileName, bool show = true) : browser(view, options(fileName)) {
        browser.FormCreate();
        if (show)
            browser.FormShow();
    }

    static RegisterBrowser::Options options(const QString& fileName) {
        RegisterBrowser::Options o;
        o.fileName = fileName;
        o.localeName = QStringLiteral("en_US");
        o.monthNames = englishMonths();
        return o;
    }

    static QStringList englishMonths() {
        return {"January", "February", "March",     "April",   "May",      "June",
                "July",    "August",   "September", "October", "November", "December"};
    }

    // Makes a tab active as the user does, which runs the tab change.
    void chooseTab(int tab) {
        view.setActiveTab(tab);
        browser.PageControl1Change();
    }

    ProbeView view;
    RegisterBrowser browser;
};

inline QString fixture(const char* name) {
    return QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

inline std::unique_ptr<Window> openFixture(const char* name) {
    return std::make_unique<Window>(fixture(name));
}

inline const QString BaseCaption = QStringLiteral("Tolvane County Death Records - Brenholm");

// browser_register.mrv in name order, as lblName shows each record. Worked out from the name keys:
// the empty surname's key begins with a blank, "(" sorts before the letters, "[" is dropped from the
// key, and letter case is ignored ("smith Paul" before "Stone Lucy").
inline const QStringList RegisterNameOrder = {
    ", Zoe",       "(Oakes, Henry",  "Adams, John",   "Baker, Ann",
    "Brown, ",     "[Carter, Alice", "Evans, Mary",   "Garcia, Rosa",
    "Hughes, Ida", "Klein, Otto",    "Miller, Frank", QStringLiteral("Pe\u00f1a, Jos\u00e9"),
    "smith, Paul", "Stone, Lucy",    "Young, Edna"};
inline constexpr int RegisterCount = 15;
inline const QString RegisterCaption =
    QStringLiteral("Tolvane County Death Records - Brenholm (1892 - 1915)");
