/*
 * Reads, writes and deletes values and sections of an INI-style file through the Windows profile
 * functions, turning their results into strings and success flags.
 */
#include "IniFiles.h"

#include <windows.h>

std::wstring ReadIniString(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
  wchar_t buffer[255];
  // A missing key yields the empty default, and the 255-character buffer cuts longer values.
  DWORD length = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, 255, file.c_str());
  return std::wstring(buffer, length);
}

bool WriteIniString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& value) {
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}

bool DeleteIniKey(const std::wstring& file, const std::wstring& section, const std::wstring& key) {
  // A null value removes the key.
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, file.c_str()) != FALSE;
}

bool DeleteIniSection(const std::wstring& file, const std::wstring& section) {
  // A null key removes the whole section.
  return WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, file.c_str()) != FALSE;
}
