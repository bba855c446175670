#pragma once

#include "Figures.h"

#include <QComboBox>
#include <QString>

#include <algorithm>

// What the Statistics window's "Count by" box offers, and the name it gives its own chosen records.
namespace statschoices {

struct KindChoice {
    figures::Kind kind;
    const char* text;  // in the "Count by" box
    const char* title; // of the chart: "Deaths by ..."
};
inline constexpr KindChoice KindChoices[] = {
    {figures::Kind::Year, "Year", "year"},
    {figures::Kind::Month, "Month", "month"},
    {figures::Kind::YearMonth, "Year and month", "year and month"},
    {figures::Kind::Age, "Age", "age"},
    {figures::Kind::Cause, "Cause", "cause"},
    {figures::Kind::CauseGroup, "Cause group", "cause group"},
    {figures::Kind::Place, "Place", "place of death"},
};

inline const KindChoice& currentKind(const QComboBox& box) {
    return KindChoices[std::max(0, box.currentIndex())];
}

// The record set the window offers of its chosen bar; the window counts no set of its own.
inline QString ownSource() { return QStringLiteral("Statistics Selection"); }

} // namespace statschoices
