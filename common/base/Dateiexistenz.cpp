#include "base/Dateiexistenz.h"

#include <windows.h>

namespace {

// A path whose last part is one plain name: no wildcard, no share or device
// prefix, and no separator, colon, dot or blank at its end. For such a path
// the attributes answer what the directory search would, many times faster.
bool NamesOneEntry(const std::wstring& path) {
  if (path.find_first_of(L"*?<>\"") != std::wstring::npos) return false;
  if (path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/')) return false;
  const wchar_t last = path.back();
  return last != L'\\' && last != L'/' && last != L':' && last != L'.' && last != L' ';
}

}  // namespace

bool FileExists(const std::wstring& path) {
  if (path.empty()) return false;
  if (NamesOneEntry(path)) {
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
  }
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

bool PathExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
