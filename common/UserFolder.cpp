/*
 * Turns a shell special-folder number into a file-system path, freeing the shell's item list
 * before it returns.
 */
#include "UserFolder.h"

#include <windows.h>
#include <shlobj.h>

std::wstring GetSpecialFolder(int csidl) {
  PIDLIST_ABSOLUTE items = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &items)) || !items) return {};
  wchar_t buffer[MAX_PATH] = L"";
  BOOL ok = SHGetPathFromIDListW(items, buffer);
  CoTaskMemFree(items);
  return ok ? std::wstring(buffer) : std::wstring();
}
