#pragma once

#include <array>

// The twenty caption/value rows of the record view, in the order in which the window lists them, the sheet
// prints them and the clipboard copies them. One table, so the three never drift apart.
struct RecordRow {
    const char* captionLabel; // objectName of the caption label
    const char* captionText;  // fixed text of that label
    const char* valueLabel;   // objectName of the value label
    int group;                // rows of one group print together; each new group starts a little lower
};

inline constexpr int RecordRowCount = 20;

inline constexpr std::array<RecordRow, RecordRowCount> RecordRows{{
    {"Label20", "Book:", "lblBook", 0},
    {"Label0", "Page:", "lblPage", 0},
    {"Label1", "Line:", "lblLine", 0},
    {"Label2", "Name:", "lblName", 1},
    {"Label3", "Color:", "lblRace", 2},
    {"Label4", "Sex:", "lblSex", 2},
    {"Label5", "Age:", "lblAge", 2},
    {"Label6", "Father:", "lblFather", 3},
    {"Label7", "Mother:", "lblMother", 3},
    {"Label8", "Married/Single:", "lblMrdSgl", 4},
    {"Label9", "Place of Birth:", "lblPOB", 4},
    {"Label10", "Occupation:", "lblOcc", 4},
    {"Label11", "Date of Death:", "lblDOD", 5},
    {"Label12", "Place of Death:", "lblPOD", 5},
    {"Label13", "Cause of Death:", "lblCOD", 6},
    {"Label14", "Duration of Illness:", "lblDuration", 6},
    {"Label15", "Place of Interment:", "lblPoI", 7},
    {"Label16", "Date of Interment:", "lblDateOfInt", 7},
    {"Label17", "Date of Record:", "lblDateOfRecord", 8},
    {"Label18", "Notes:", "lblNotes", 8},
}};
