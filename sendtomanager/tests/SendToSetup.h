#pragma once
// What the Send-To manager's tests set up: a Send To folder of their own that
// the shell folders name, entry files with the attribute words of the case,
// and the description file in the encoding a text editor leaves it.
#include <windows.h>

#include <string>

#include "base/Cp1252.h"
#include "testing/FileBytes.h"
#include "testing/ShellFolderRedirect.h"
#include "testing/TempFolder.h"

constexpr DWORD kShown = FILE_ATTRIBUTE_ARCHIVE;                           // 32
constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;  // 34

// An entry file with this attribute word.
inline std::wstring MakeEntry(const TempFolder& folder, const std::wstring& name, DWORD attributes = kShown,
                              const std::string& content = "[Shortcut]") {
  const std::wstring path = folder / name;
  WriteFileBytes(path, content);
  SetFileAttributesW(path.c_str(), attributes);
  return path;
}

inline DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

// A description file as the user saves it from the editor: Windows-1252, CR LF.
inline void WriteDescriptions(const std::wstring& path, const std::wstring& lines) {
  std::wstring text = L"[FILES]\r\n";
  for (wchar_t c : lines) text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
  WriteFileBytes(path, *ToCp1252(text));
}

// Sets the file's last change to noon of a day in local time.
inline void SetLastChange(const std::wstring& path, WORD year, WORD month, WORD day) {
  SYSTEMTIME local{year, month, 0, day, 12, 0, 0, 0};
  FILETIME localTime, utc;
  SystemTimeToFileTime(&local, &localTime);
  LocalFileTimeToFileTime(&localTime, &utc);
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  SetFileTime(file, nullptr, nullptr, &utc);
  CloseHandle(file);
}

// The recycle bin where the system keeps it: the XDG trash of the test environment.
inline std::wstring TrashFolder(const wchar_t* part) {
  wchar_t unixPath[MAX_PATH] = L"";
  GetEnvironmentVariableW(L"XDG_DATA_HOME", unixPath, MAX_PATH);
  std::wstring path = std::wstring(L"Z:") + unixPath + L"/Trash/" + part;
  for (auto& c : path)
    if (c == L'/') c = L'\\';
  return path;
}
