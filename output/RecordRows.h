#pragma once

#include <array>

// The twenty caption/value rows of the record view, in the order in which the window lists them, the
// sheet prints them and the clipboard copies them, with where the window puts them and how the key
// highlight treats them. One table, so the window, the sheet, the clipboard and the highlight never
// drift apart.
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
    int captionLeft, captionTop;
    bool captionRightAligned;
    int valueLeft, valueTop;
    bool keyField;  // recoloured by the key highlight
    int greenOnTab; // the tab whose key it shows (green while that tab is active), -1 none
};

inline constexpr std::array<RecordRow, RecordRowCount> RecordRows{{
    {"Label20", "Book:", "lblBook", 0, 112, 7, true, 164, 6, true, -1},
    {"Label0", "Page:", "lblPage", 0, 199, 7, true, 251, 6, true, 2},
    {"Label1", "Line:", "lblLine", 0, 303, 7, false, 347, 6, true, 2},
    {"Label2", "Name:", "lblName", 1, 110, 33, true, 164, 32, true, 0},
    {"Label3", "Color:", "lblRace", 2, 114, 52, true, 164, 51, false, -1},
    {"Label4", "Sex:", "lblSex", 2, 239, 52, false, 276, 51, false, -1},
    {"Label5", "Age:", "lblAge", 2, 343, 52, false, 380, 51, false, -1},
    {"Label6", "Father:", "lblFather", 3, 107, 79, false, 164, 78, true, 3},
    {"Label7", "Mother:", "lblMother", 3, 105, 97, true, 164, 95, true, 4},
    {"Label8", "Married/Single:", "lblMrdSgl", 4, 57, 122, false, 164, 121, false, -1},
    {"Label9", "Place of Birth:", "lblPOB", 4, 62, 142, false, 164, 141, false, -1},
    {"Label10", "Occupation:", "lblOcc", 4, 74, 160, false, 164, 159, false, -1},
    {"Label11", "Date of Death:", "lblDOD", 5, 59, 187, false, 164, 186, true, 1},
    {"Label12", "Place of Death:", "lblPOD", 5, 53, 205, false, 164, 204, true, 5},
    {"Label13", "Cause of Death:", "lblCOD", 6, 47, 230, false, 164, 230, false, -1},
    {"Label14", "Duration of Illness:", "lblDuration", 6, 33, 249, false, 164, 248, false, -1},
    {"Label15", "Place of Interment:", "lblPoI", 7, 32, 276, false, 164, 275, true, 6},
    {"Label16", "Date of Interment:", "lblDateOfInt", 7, 37, 295, false, 164, 294, false, -1},
    {"Label17", "Date of Record:", "lblDateOfRecord", 8, 50, 320, false, 163, 319, false, -1},
    {"Label18", "Notes:", "lblNotes", 8, 111, 337, true, 163, 336, false, -1},
}};
