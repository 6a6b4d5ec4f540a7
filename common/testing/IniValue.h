#pragma once
#include <windows.h>

#include <string>

// A value of a settings file, or "<missing>" when the key is not there at all.
inline std::wstring StoredValue(const std::wstring& database, const std::wstring& section, const std::wstring& key) {
  wchar_t text[300];
  GetPrivateProfileStringW(section.c_str(), key.c_str(), L"<missing>", text, 300, database.c_str());
  return text;
}
