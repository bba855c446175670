#pragma once

// The register's title: the window caption starts with it and every citation names it, so both come
// from here.
inline constexpr const char* RegisterTitle = "Tolvane County Death Records - Brenholm";
