#pragma once

#include <array>

// The twenty caption/value rows of the record view, in the order in which the window lists them, the
// sheet prints them and the clipboard copies them, with how the key highlight treats them. One table,
// so the window, the sheet, the clipboard and the highlight never drift apart; where the window puts
// each row is the window's own (app/FormBuilder.cpp).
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
    const char* captionText;  // fixed text of that label
    const char* valueLabel;   // objectName of the value label
    int group;                // rows of one group print together; each new group starts a little lower
    bool keyField;            // recoloured by the key highlight
    int greenOnTab;           // the tab whose key it shows (green while that tab is active), -1 none
};

inline constexpr std::array<RecordRow, RecordRowCount> RecordRows{{
    {"Label20", "Book:", "lblBook", 0, true, -1},
    {"Label0", "Page:", "lblPage", 0, true, 2},
    {"Label1", "Line:", "lblLine", 0, true, 2},
    {"Label2", "Name:", "lblName", 1, true, 0},
    {"Label3", "Color:", "lblRace", 2, false, -1},
    {"Label4", "Sex:", "lblSex", 2, false, -1},
    {"Label5", "Age:", "lblAge", 2, false, -1},
    {"Label6", "Father:", "lblFather", 3, true, 3},
    {"Label7", "Mother:", "lblMother", 3, true, 4},
    {"Label8", "Married/Single:", "lblMrdSgl", 4, false, -1},
    {"Label9", "Place of Birth:", "lblPOB", 4, false, -1},
    {"Label10", "Occupation:", "lblOcc", 4, false, -1},
    {"Label11", "Date of Death:", "lblDOD", 5, true, 1},
    {"Label12", "Place of Death:", "lblPOD", 5, true, 5},
    {"Label13", "Cause of Death:", "lblCOD", 6, false, -1},
    {"Label14", "Duration of Illness:", "lblDuration", 6, false, -1},
    {"Label15", "Place of Interment:", "lblPoI", 7, true, 6},
    {"Label16", "Date of Interment:", "lblDateOfInt", 7, false, -1},
    {"Label17", "Date of Record:", "lblDateOfRecord", 8, false, -1},
    {"Label18", "Notes:", "lblNotes", 8, false, -1},
}};
