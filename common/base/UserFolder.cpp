#include "base/UserFolder.h"

#include <windows.h>
#include <shlobj.h>

std::wstring GetSpecialFolder(SpecialFolder folder) {
  PIDLIST_ABSOLUTE items = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, static_cast<int>(folder), &items)) || !items) return {};
  wchar_t buffer[MAX_PATH] = L"";
  BOOL ok = SHGetPathFromIDListW(items, buffer);
  // The shell's own release: freeing through COM would load it for nothing.
  ILFree(items);
  return ok ? std::wstring(buffer) : std::wstring();
}
