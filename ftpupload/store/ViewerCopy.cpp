#include "store/ViewerCopy.h"

#include <windows.h>

std::wstring NewViewerFolder() {
  wchar_t temp[MAX_PATH];
  wchar_t name[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, temp);
  if (length == 0 || length >= MAX_PATH || !GetTempFileNameW(temp, L"plx", 0, name)) return {};
  // The unique name the system made as a file becomes the folder.
  DeleteFileW(name);
  if (!CreateDirectoryW(name, nullptr)) return {};
  return name;
}
