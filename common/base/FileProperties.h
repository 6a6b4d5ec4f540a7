#pragma once
// Strings of a program file's version resource.
#include <cstdint>
#include <string>

// "040704B0" for German / Unicode: language then code page, upper-case hex.
std::wstring VersionTranslationKey(std::uint16_t language, std::uint16_t codePage);

// 1.6.0.4 gives "1.06.00.04"; a zero second word gives "5.01.0000".
std::wstring FormatFileVersion(std::uint32_t mostSignificant, std::uint32_t leastSignificant);

// Empty text when the file, its resource, its first translation or the
// string is missing.
std::wstring GetProductName(const std::wstring& programPath);
std::wstring GetFileDescription(const std::wstring& programPath);
std::wstring GetLegalCopyright(const std::wstring& programPath);

// Both names a program is listed by, from one reading of the file.
struct VersionStrings {
  std::wstring productName;
  std::wstring fileDescription;
};
VersionStrings GetVersionStrings(const std::wstring& programPath);
std::wstring GetFileVersion(const std::wstring& programPath);
