#pragma once

#include "Figures.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QFont;
class QPrinter;

// The statistics chart as a document: a picture to copy, PNG and SVG files, a printed page. Documents are
// drawn dark on white whatever the screen's theme, with the title above the chart.
namespace chartimages {

QImage image(const figures::Table& table, const QString& title, const QFont& font, qreal pixelRatio = 2.0);
QByteArray png(const figures::Table& table, const QString& title, const QFont& font);
QByteArray svg(const figures::Table& table, const QString& title, const QFont& font);
// Draws the chart across the printer's page; false when the printer fails.
bool print(QPrinter& printer, const figures::Table& table, const QString& title, const QFont& font);

} // namespace chartimages
