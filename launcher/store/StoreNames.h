#pragma once
// The names under which the launcher keeps what it learns: the sections and
// keys of KALMIRO.DAT, and the registry keys through which Explorer knows
// programs and file types.
#include <string>

inline constexpr wchar_t kDatabaseFileName[] = L"KALMIRO.DAT";

// [System]: the switches, the window position and the last browse folder.
// Each system file type (EXE, COM, DLL, BIN) is a key of its own there,
// "1" when its warning is turned off.
inline constexpr wchar_t kSystemSection[] = L"System";
inline constexpr wchar_t kWindows9xConfirmedKey[] = L"XXX";  // "1": the Windows 95/98 warning was confirmed
inline constexpr wchar_t kAppPathKey[] = L"AppPath";         // "1": no App Paths entries
inline constexpr wchar_t kFileExtsKey[] = L"FileExts";       // "1": leave the Open-With lists alone
inline constexpr wchar_t kCacheDirKey[] = L"CacheDir";       // "0": browse from Program Files, not the last folder
inline constexpr wchar_t kOrdnerKey[] = L"Ordner";           // the last browse folder, with its backslash
inline constexpr wchar_t kLeftKey[] = L"Left";               // window position in twips
inline constexpr wchar_t kTopKey[] = L"Top";

// [Data]: FILE.EXE = the program's path in lower case.
inline constexpr wchar_t kDataSection[] = L"Data";
// [Link]: type = the programs used for it, FILE.EXE|OTHER.EXE in order of first use.
inline constexpr wchar_t kLinkSection[] = L"Link";
// [Rename]: file.exe = the user's own name for the program.
inline constexpr wchar_t kRenameSection[] = L"Rename";
// [Favoriten]: 10 to 99 = file.exe (rules/LaunchRules.h numbers the slots).
inline constexpr wchar_t kFavouritesSection[] = L"Favoriten";
// [Temp]: nothing this version uses; cleared with Data and Link.
inline constexpr wchar_t kTempSection[] = L"Temp";

// Registry keys are created with this class text.
inline constexpr wchar_t kCreatedKeyClass[] = L"1";

// HKEY_LOCAL_MACHINE: where the shell finds a program by its file name.
inline std::wstring AppPathsKey(const std::wstring& fileName) {
  return L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + fileName;
}
inline constexpr wchar_t kAppPathsFolderValue[] = L"Path";

// HKEY_CURRENT_USER: the command that opens a program registered as an application.
inline std::wstring ApplicationCommandKey(const std::wstring& fileName) {
  return L"Software\\Classes\\Applications\\" + fileName + L"\\shell\\open\\command";
}

// HKEY_CURRENT_USER: Explorer's settings of a file type ("txt", no dot).
inline std::wstring FileExtsKey(const std::wstring& type) {
  return L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\." + type;
}

// HKEY_CURRENT_USER: the programs of the type's "Öffnen mit" list, values "a"
// to "j", and their order of last use.
inline std::wstring OpenWithListKey(const std::wstring& type) { return FileExtsKey(type) + L"\\OpenWithList"; }
inline constexpr wchar_t kOpenWithLetters[] = L"abcdefghij";
inline constexpr wchar_t kOpenWithOrderValue[] = L"MRUList";
