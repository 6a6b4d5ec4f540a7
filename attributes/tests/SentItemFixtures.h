#pragma once
// Items on disk for the attribute editor's tests: made with the platform's
// own calls, so that what the program writes is checked independently.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/FileBytes.h"
#include "testing/TempFolder.h"

inline std::wstring WithPrefix(const std::wstring& path) { return L"\\\\?\\" + path; }

inline std::wstring MakeFile(const std::wstring& path, DWORD attributes = 0) {
  HANDLE file =
      CreateFileW(WithPrefix(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  CloseHandle(file);
  if (attributes) SetFileAttributesW(WithPrefix(path).c_str(), attributes);
  return path;
}

inline std::wstring MakeFolder(const std::wstring& path, DWORD attributes = 0) {
  CreateDirectoryW(WithPrefix(path).c_str(), nullptr);
  if (attributes) SetFileAttributesW(WithPrefix(path).c_str(), attributes);
  return path;
}

// A folder whose path is longer than the platform's usual limit of 260.
inline std::wstring MakeLongFolder(const TempFolder& folder) {
  std::wstring path = folder.path();
  for (wchar_t letter : {L'a', L'b', L'c'}) path = MakeFolder(path + L'\\' + std::wstring(100, letter));
  return path;
}

// A file time in 100-nanosecond steps.
inline ULONGLONG UtcTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  const SYSTEMTIME utc{year, month, 0, day, hour, minute, second, 0};
  FILETIME time;
  SystemTimeToFileTime(&utc, &time);
  return (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

inline FILETIME FileTime(ULONGLONG value) {
  return FILETIME{static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

inline ULONGLONG Value(const FILETIME& time) { return (ULONGLONG{time.dwHighDateTime} << 32) | time.dwLowDateTime; }

inline void SetAllTimes(const std::wstring& path, ULONGLONG utc) {
  HANDLE item = CreateFileW(WithPrefix(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const FILETIME time = FileTime(utc);
  SetFileTime(item, &time, &time, &time);
  CloseHandle(item);
}

struct ItemTimes {
  ULONGLONG creation = 0;
  ULONGLONG lastAccess = 0;
  ULONGLONG lastWrite = 0;
};

inline ItemTimes TimesOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(WithPrefix(path).c_str(), GetFileExInfoStandard, &data);
  return {Value(data.ftCreationTime), Value(data.ftLastAccessTime), Value(data.ftLastWriteTime)};
}

// The names in a folder as the directory search gives them, sorted.
inline std::vector<std::wstring> Listing(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// An item held open the way another program holds it.
class OpenItem {
 public:
  OpenItem(const std::wstring& path, DWORD share)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                            nullptr)) {}
  ~OpenItem() { CloseHandle(handle_); }
  OpenItem(const OpenItem&) = delete;
  OpenItem& operator=(const OpenItem&) = delete;

 private:
  HANDLE handle_;
};
