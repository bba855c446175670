#pragma once

#include "BrowserFixture.h"
#include "RelatedFollower.h"
#include "RelatedView.h"

#include <string>
#include <vector>

// What the Related Records window was told, in order.
struct RecordingRelatedView : RelatedView {
    void showRelated(const RelatedListing& listing) override {
        shown.push_back(listing);
        told += "l";
    }
    bool renumber() override {
        told += "n";
        return renumbers;
    }
    void setWaitCursor(bool on) override { told += on ? "W" : "w"; }

    std::vector<RelatedListing> shown;
    std::string told;      // l listed, n renumbered, W/w wait cursor on/off
    bool renumbers = true; // false: memory runs out as the window numbers its records again
};

// The window's logic over related.mrv, the window recorded.
struct Opened {
    Opened() : w(fixture("related.mrv")), follower(w.browser, view, QStringLiteral("Related Records")) {
        // Room for what the window is told, so that recording it never fails where memory is made to
        // run out.
        view.shown.reserve(64);
        view.told.reserve(256);
    }
    void show(std::uint32_t ordinal) { w.browser.goToPosition(w.browser.positionOf(ordinal)); }

    Window w;
    RecordingRelatedView view;
    RelatedFollower follower;
};
