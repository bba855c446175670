#pragma once

// The names (objectName) of the window's controls that the register browser reaches, one constant
// each, so that a misspelt name fails to compile. The record view's labels are named in RecordRows.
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

} // namespace ctl
