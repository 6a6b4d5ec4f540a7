#include "store/SentItems.h"

#include <windows.h>

#include "base/Dateiexistenz.h"
#include "rules/SentPaths.h"

SentItems ReadSentItems(const std::wstring& commandLine) {
  SentItems items;
  items.paths = SentPaths(commandLine, [](const std::wstring& path) { return FileExists(path); });
  for (const std::wstring& path : items.paths) items.totalBytes += ItemBytes(path);
  return items;
}

std::uint64_t ItemBytes(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

NumberSeparators UserNumberSeparators() {
  auto read = [](LCTYPE type, const wchar_t* fallback) {
    wchar_t text[8];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 8);
    return length > 1 ? std::wstring(text, static_cast<size_t>(length - 1)) : std::wstring(fallback);
  };
  return {read(LOCALE_STHOUSAND, L"."), read(LOCALE_SDECIMAL, L",")};
}
