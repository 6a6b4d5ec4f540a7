#pragma once
// The names under which the uploader keeps its settings: one section of the
// settings file beside the program (rules/SettingsFile.h builds its path).
#include <string>

inline constexpr wchar_t kSettingsSection[] = L"Settings";

// The key names are themselves scrambled ("Server", "Folder", "User", "Pas")
// and are written and read in this form only: letters of the upper half of
// Latin-1, which the profile functions keep in the ANSI file.
inline constexpr wchar_t kServerKey[] = L"\u00F8\u00CD\u00D0\u00C4\u00DD\u00C3";
inline constexpr wchar_t kLocationKey[] = L"\u00ED\u00C7\u00CE\u00D6\u00DD\u00C3";
inline constexpr wchar_t kUserKey[] = L"\u00FE\u00DB\u00C7\u00C0";
inline constexpr wchar_t kPasswordKey[] = L"\u00FB\u00C9\u00D1";

// The order in which the four values are written.
inline constexpr const wchar_t* kSettingsKeys[] = {kServerKey, kLocationKey, kUserKey, kPasswordKey};
