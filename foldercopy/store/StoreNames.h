#pragma once
// The names under which the folder copier keeps what it remembers: the
// sections and keys of ORBELKA.DAT. Its writers share the file's lock
// (base/IniFiles.h).

inline constexpr wchar_t kDataFileName[] = L"ORBELKA.DAT";

// [System]: where the main window was when it was last closed, in twips.
inline constexpr wchar_t kSystemSection[] = L"System";
inline constexpr wchar_t kLeftKey[] = L"Left";
inline constexpr wchar_t kTopKey[] = L"Top";

// [Data]: the target folders, keys 10 (oldest) to 25 (rules/TargetHistory.h).
inline constexpr wchar_t kHistorySection[] = L"Data";
// Left behind by older versions when a rewrite of the history was cut short:
// the section [Temp] and the key 9 of [Data]. Never read; the next rewrite
// removes them.
inline constexpr wchar_t kRewriteSection[] = L"Temp";
