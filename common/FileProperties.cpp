/*
 * Reads a program's version resource by loading the file as a data module and copying the resource
 * out. It then asks the version API for strings of the first listed translation, or for the fixed
 * file version. Each single-string getter loads the file anew, while GetVersionStrings loads it
 * once and queries that one copy twice. Any failure along the way yields empty text.
 */
#include "FileProperties.h"

#include <windows.h>

#include <cwchar>
#include <vector>

namespace {

// The version resource of a program, read with one mapping of the file (the
// version API maps it twice for every value it is asked for).
std::vector<BYTE> LoadVersionResource(const std::wstring& path) {
  if (path.empty()) return {};
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::vector<BYTE> data;
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION)) {
    DWORD size = SizeofResource(module, found);
    // LockResource points into the loaded module, so the bytes are copied before FreeLibrary below
    // releases it.
    if (const void* bytes = LockResource(LoadResource(module, found)); bytes && size) {
      data.assign(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + size);
      data.resize(size * 2);  // room that the version API keeps for its own conversions
    }
  }
  FreeLibrary(module);
  return data;
}

std::wstring AtLeastTwoDigits(unsigned value) {
  wchar_t text[8];
  // %02u pads only to two digits and longer values keep all their digits: 7 gives "07", 123 gives
  // "123".
  swprintf(text, 8, L"%02u", value);
  return text;
}

// A string of the first translation of the resource; empty if missing.
std::wstring VersionString(std::vector<BYTE>& data, const wchar_t* name) {
  if (data.empty()) return {};
  struct Translation {
    WORD language;
    WORD codePage;
  };
  Translation* table = nullptr;
  UINT tableBytes = 0;
  // The table lists language and code page pairs; only the first pair is used, and a table shorter
  // than one pair counts as none.
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&table), &tableBytes) ||
      tableBytes < sizeof(Translation))
    return {};
  // Language 0x0409 and code page 0x04B0 give the query \StringFileInfo\040904B0\ProductName.
  std::wstring query = L"\\StringFileInfo\\" + VersionTranslationKey(table->language, table->codePage) + L"\\" + name;
  wchar_t* text = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) || !text) return {};
  // wcsnlen stops at a NUL within the reported length, so a counted terminator does not end up in
  // the text.
  return std::wstring(text, wcsnlen(text, length));
}

std::wstring VersionString(const std::wstring& path, const wchar_t* name) {
  std::vector<BYTE> data = LoadVersionResource(path);
  return VersionString(data, name);
}

}  // namespace

std::wstring VersionTranslationKey(std::uint16_t language, std::uint16_t codePage) {
  wchar_t key[9];
  // %04X keeps leading zeros, so 0x0409 and 0x04E4 give "040904E4"; nine characters hold the eight
  // digits and the NUL.
  swprintf(key, 9, L"%04X%04X", language, codePage);
  return key;
}

std::wstring FormatFileVersion(std::uint32_t mostSignificant, std::uint32_t leastSignificant) {
  // The first word is shown without padding and the second with at least two digits, so 0x00050001
  // gives "5.01.".
  std::wstring text = std::to_wstring(HIWORD(mostSignificant)) + L"." + AtLeastTwoDigits(LOWORD(mostSignificant)) + L".";
  // When the whole second half is zero, a single "0000" stands for the last two parts.
  if (leastSignificant == 0) return text + L"0000";
  return text + AtLeastTwoDigits(HIWORD(leastSignificant)) + L"." + AtLeastTwoDigits(LOWORD(leastSignificant));
}

std::wstring GetProductName(const std::wstring& programPath) {
  return VersionString(programPath, L"ProductName");
}

std::wstring GetFileDescription(const std::wstring& programPath) {
  return VersionString(programPath, L"FileDescription");
}

std::wstring GetLegalCopyright(const std::wstring& programPath) {
  return VersionString(programPath, L"LegalCopyright");
}

VersionStrings GetVersionStrings(const std::wstring& programPath) {
  std::vector<BYTE> data = LoadVersionResource(programPath);
  return VersionStrings{VersionString(data, L"ProductName"), VersionString(data, L"FileDescription")};
}

std::wstring GetFileVersion(const std::wstring& programPath) {
  std::vector<BYTE> data = LoadVersionResource(programPath);
  if (data.empty()) return {};
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root query "\" returns the fixed block, and a result shorter than that structure is
  // rejected before its fields are read.
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed ||
      length < sizeof(VS_FIXEDFILEINFO))
    return {};
  return FormatFileVersion(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
}
