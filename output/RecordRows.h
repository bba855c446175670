#pragma once

#include <QtGlobal>

#include <array>

// The twenty caption/value rows of the record view, in the order in which the window lists them, the
// sheet prints them and the clipboard copies them, with how the key highlight treats them. One table,
// so the window, the sheet, the clipboard and the highlight never drift apart; where the window puts
// each row is the window's own (app/mainwindow/FormBuilder.cpp).
enum RecordRowIndex : int {
    RowBook,
    RowPage,
    RowLine,
    RowName,
    RowRace,
    RowSex,
    RowAge,
    RowFather,
    RowMother,
    RowMrdSgl,
    RowPOB,
    RowOcc,
    RowDOD,
    RowPOD,
    RowCOD,
    RowDuration,
    RowPoI,
    RowDateOfInt,
    RowDateOfRecord,
    RowNotes,
    RecordRowCount
};

struct RecordRow {
    const char* captionLabel; // objectName of the caption label
    const char* captionText;  // fixed text of that label (the window shows it translated)
    const char* valueLabel;   // objectName of the value label
    int group;                // rows of one group print together; each new group starts a little lower
    bool keyField;            // recoloured by the key highlight
    int greenOnTab;           // the tab whose key it shows (green while that tab is active), -1 none
};

inline constexpr std::array<RecordRow, RecordRowCount> RecordRows{{
    {"Label20", QT_TRANSLATE_NOOP("RecordRows", "Book:"), "lblBook", 0, true, -1},
    {"Label0", QT_TRANSLATE_NOOP("RecordRows", "Page:"), "lblPage", 0, true, 2},
    {"Label1", QT_TRANSLATE_NOOP("RecordRows", "Line:"), "lblLine", 0, true, 2},
    {"Label2", QT_TRANSLATE_NOOP("RecordRows", "Name:"), "lblName", 1, true, 0},
    {"Label3", QT_TRANSLATE_NOOP("RecordRows", "Color:"), "lblRace", 2, false, -1},
    {"Label4", QT_TRANSLATE_NOOP("RecordRows", "Sex:"), "lblSex", 2, false, -1},
    {"Label5", QT_TRANSLATE_NOOP("RecordRows", "Age:"), "lblAge", 2, false, -1},
    {"Label6", QT_TRANSLATE_NOOP("RecordRows", "Father:"), "lblFather", 3, true, 3},
    {"Label7", QT_TRANSLATE_NOOP("RecordRows", "Mother:"), "lblMother", 3, true, 4},
    {"Label8", QT_TRANSLATE_NOOP("RecordRows", "Married/Single:"), "lblMrdSgl", 4, false, -1},
    {"Label9", QT_TRANSLATE_NOOP("RecordRows", "Place of Birth:"), "lblPOB", 4, false, -1},
    {"Label10", QT_TRANSLATE_NOOP("RecordRows", "Occupation:"), "lblOcc", 4, false, -1},
    {"Label11", QT_TRANSLATE_NOOP("RecordRows", "Date of Death:"), "lblDOD", 5, true, 1},
    {"Label12", QT_TRANSLATE_NOOP("RecordRows", "Place of Death:"), "lblPOD", 5, true, 5},
    {"Label13", QT_TRANSLATE_NOOP("RecordRows", "Cause of Death:"), "lblCOD", 6, false, -1},
    {"Label14", QT_TRANSLATE_NOOP("RecordRows", "Duration of Illness:"), "lblDuration", 6, false, -1},
    {"Label15", QT_TRANSLATE_NOOP("RecordRows", "Place of Interment:"), "lblPoI", 7, true, 6},
    {"Label16", QT_TRANSLATE_NOOP("RecordRows", "Date of Interment:"), "lblDateOfInt", 7, false, -1},
    {"Label17", QT_TRANSLATE_NOOP("RecordRows", "Date of Record:"), "lblDateOfRecord", 8, false, -1},
    {"Label18", QT_TRANSLATE_NOOP("RecordRows", "Notes:"), "lblNotes", 8, false, -1},
}};
