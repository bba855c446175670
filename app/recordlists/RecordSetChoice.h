#pragma once

#include "DialogSeam.h"
#include "RecordSetSources.h"

#include <QString>

#include <optional>

class QWidget;

// Which records a command takes: every source offered for that use is a choice of the question, with
// how many records it holds ("Print List (3 records)"), the ones without records now greyed out. With one
// source to take there is nothing to ask; with none, or when the question is cancelled, nothing is taken.
std::optional<RecordSet> chooseRecordSet(DialogSeam& seam, QWidget* parent, const RecordSetSources& sources,
                                         RecordSetSources::Use use, const QString& title,
                                         const QString& question);
