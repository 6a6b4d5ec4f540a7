/*
 * Copies the text and converts the copy in place with the platform's case functions, passing its
 * length so that an embedded NUL does not stop the conversion.
 */
#include "base/TextCase.h"

#include <windows.h>

std::wstring LowerCase(std::wstring_view text) {
  std::wstring result(text);
  // The empty text is returned without calling the platform.
  if (!result.empty()) CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

std::wstring UpperCase(std::wstring_view text) {
  std::wstring result(text);
  if (!result.empty()) CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
  return result;
}
