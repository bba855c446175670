#pragma once

// The names (objectName) of the window's controls that the program refers to, one constant each, so
// that a misspelt name fails to compile. The record view's labels are named in RecordRows.
namespace ctl {

inline constexpr char RecordNumber[] = "Label35";
inline constexpr char PrintListCount[] = "lblPLCount";

inline constexpr char cbMonth[] = "cbMonth";
inline constexpr char cbDay[] = "cbDay";
inline constexpr char cbYear[] = "cbYear";
inline constexpr char cbPage[] = "cbPage";
inline constexpr char cbFather[] = "cbFather";
inline constexpr char cbMother[] = "cbMother";
inline constexpr char cbPOD[] = "cbPOD";
inline constexpr char cbInter[] = "cbInter";

inline constexpr char btnDeathDate[] = "btnDeathDate";
inline constexpr char btnFirst[] = "btnFirst";
inline constexpr char btnJumpLeft[] = "btnJumpLeft";
inline constexpr char btnPrev[] = "btnPrev";
inline constexpr char btnNext[] = "btnNext";
inline constexpr char btnJumpRight[] = "btnJumpRight";
inline constexpr char btnLast[] = "btnLast";
inline constexpr char btnNewSearch[] = "btnNewSearch";
inline constexpr char btnGo[] = "btnGo";
inline constexpr char btnFather[] = "btnFather";
inline constexpr char btnMother[] = "btnMother";
inline constexpr char btnFindPOD[] = "btnFindPOD";
inline constexpr char btnFindInter[] = "btnFindInter";
inline constexpr char btnPrint[] = "btnPrint";
inline constexpr char btnClose[] = "btnClose";
inline constexpr char btnAddToPL[] = "btnAddToPL";
inline constexpr char btnClearPL[] = "btnClearPL";
inline constexpr char btnPrintPL[] = "btnPrintPL";

} // namespace ctl
