#include "store/SentItems.h"

#include <windows.h>

#include <map>
#include <unordered_map>

#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "rules/SentPaths.h"

namespace {

// From this many items of one folder on, the folder is listed once instead
// of asking for each item: Explorer sends the selection of one folder, and
// for thousands of items one listing is many times faster.
constexpr size_t kListedFrom = 64;

// A folder counts no bytes of its own.
std::uint64_t BytesOf(DWORD attributes, DWORD sizeHigh, DWORD sizeLow) {
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow;
}

// The lengths of the named items of one folder; an item the listing does not
// name exactly (another case, a short name) is asked for by itself.
std::uint64_t BytesInFolder(const std::wstring& folder, const std::vector<const std::wstring*>& paths) {
  std::unordered_map<std::wstring, std::uint64_t> wanted;
  for (const std::wstring* path : paths) wanted.emplace(FileNameOfPath(*path), 0);
  size_t found = 0;
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  std::unordered_map<std::wstring, std::uint64_t> listed;
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (wanted.count(entry.cFileName)) {
        listed.emplace(entry.cFileName, BytesOf(entry.dwFileAttributes, entry.nFileSizeHigh, entry.nFileSizeLow));
        ++found;
      }
    } while (found < wanted.size() && FindNextFileW(search, &entry));
    FindClose(search);
  }
  std::uint64_t total = 0;
  for (const std::wstring* path : paths) {
    const auto item = listed.find(FileNameOfPath(*path));
    total += item != listed.end() ? item->second : ItemBytes(*path);
  }
  return total;
}

}  // namespace

SentItems ReadSentItems(const std::wstring& commandLine) {
  SentItems items;
  items.paths = SentPaths(commandLine, [](const std::wstring& path) { return FileExists(path); });
  std::map<std::wstring, std::vector<const std::wstring*>> byFolder;
  for (const std::wstring& path : items.paths) byFolder[FolderOfPath(path)].push_back(&path);
  for (const auto& [folder, paths] : byFolder) {
    if (paths.size() >= kListedFrom && !folder.empty()) {
      items.totalBytes += BytesInFolder(folder, paths);
    } else {
      for (const std::wstring* path : paths) items.totalBytes += ItemBytes(*path);
    }
  }
  return items;
}

std::uint64_t ItemBytes(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return BytesOf(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow);
}

NumberSeparators UserNumberSeparators() {
  auto read = [](LCTYPE type, const wchar_t* fallback) {
    wchar_t text[8];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 8);
    return length > 1 ? std::wstring(text, static_cast<size_t>(length - 1)) : std::wstring(fallback);
  };
  return {read(LOCALE_STHOUSAND, L"."), read(LOCALE_SDECIMAL, L",")};
}
