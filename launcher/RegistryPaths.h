#pragma once
// The registry keys through which Explorer knows programs and file types.
#include <string>

// HKEY_LOCAL_MACHINE: where the shell finds a program by its file name.
inline std::wstring AppPathsKey(const std::wstring& fileName) {
  return L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + fileName;
}

// HKEY_CURRENT_USER: the command that opens a program registered as an application.
inline std::wstring ApplicationCommandKey(const std::wstring& fileName) {
  return L"Software\\Classes\\Applications\\" + fileName + L"\\shell\\open\\command";
}

// HKEY_CURRENT_USER: Explorer's settings of a file type ("txt", no dot).
inline std::wstring FileExtsKey(const std::wstring& type) {
  return L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\." + type;
}

// HKEY_CURRENT_USER: the programs of the type's "Öffnen mit" list, values "a" to "j".
inline std::wstring OpenWithListKey(const std::wstring& type) { return FileExtsKey(type) + L"\\OpenWithList"; }

inline constexpr wchar_t kOpenWithLetters[] = L"abcdefghij";
