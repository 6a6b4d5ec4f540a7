/*
 * Both functions read the folder into a 255-unit buffer.
 */
#include "base/WindowsOrdner.h"

#include <windows.h>

std::wstring GetWindowsFolder() {
  wchar_t buffer[255];
  // Too small a buffer makes the call return the size it needs, which is 255 or more, and failure
  // returns 0; either way the result is empty.
  UINT length = GetWindowsDirectoryW(buffer, 255);
  return length < 255 ? std::wstring(buffer, length) : std::wstring();
}

std::wstring GetSystemFolder() {
  wchar_t buffer[255];
  UINT length = GetSystemDirectoryW(buffer, 255);
  return length < 255 ? std::wstring(buffer, length) : std::wstring();
}
