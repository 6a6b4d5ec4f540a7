#include "store/SentItem.h"

#include <windows.h>

#include "base/Dateiexistenz.h"
#include "base/FileDirPath.h"
#include "rules/ItemPath.h"

namespace {

std::wstring Extended(const std::wstring& path) { return ExtendedLengthPath(path); }

// The name a directory search gives the item, in its own letter case.
std::wstring NameOnDisk(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Extended(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return L"";
  FindClose(search);
  return found.cFileName;
}

// A name in the item's folder that no item has, for a change of letter case
// in two steps.
std::wstring UnusedNameBeside(const std::wstring& path) {
  const std::wstring folder = FolderOfPath(path);
  for (unsigned number = GetTickCount() & 0xFFFF, tries = 0; tries < 100; ++number, ++tries) {
    const std::wstring candidate = folder + L"~quandril" + std::to_wstring(number) + L".tmp";
    if (!ItemExists(candidate)) return candidate;
  }
  return L"";
}

}  // namespace

std::wstring FullItemPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

bool ItemExists(const std::wstring& path) { return FileExists(Extended(path)); }

SentItem ReadSentItem(const std::wstring& path) {
  SentItem item;
  DWORD word;
  FILETIME lastWrite;
  WIN32_FILE_ATTRIBUTE_DATA data;
  WIN32_FIND_DATAW found;
  if (GetFileAttributesExW(Extended(path).c_str(), GetFileExInfoStandard, &data)) {
    word = data.dwFileAttributes;
    lastWrite = data.ftLastWriteTime;
  } else if (HANDLE search = FindFirstFileW(Extended(path).c_str(), &found); search != INVALID_HANDLE_VALUE) {
    // An item in use by the system (a paging file) still shows in its folder.
    FindClose(search);
    word = found.dwFileAttributes;
    lastWrite = found.ftLastWriteTime;
  } else {
    return item;
  }
  item.attributeWord = word;
  FILETIME local;
  SYSTEMTIME time;
  if (FileTimeToLocalFileTime(&lastWrite, &local) && FileTimeToSystemTime(&local, &time))
    item.lastChange = LastChange{{time.wYear, time.wMonth, time.wDay}, {time.wHour, time.wMinute, time.wSecond}};
  return item;
}

bool RenameItem(const std::wstring& from, const std::wstring& to) {
  if (!MoveFileExW(Extended(from).c_str(), Extended(to).c_str(), 0)) return false;
  if (NameOnDisk(to) == FileNameOfPath(to)) return true;
  // A file system that found the new name to be the item's own kept the old
  // letter case: two steps through a free name in the same folder, so that
  // the item is never copied.
  const std::wstring step = UnusedNameBeside(to);
  if (step.empty() || !MoveFileExW(Extended(to).c_str(), Extended(step).c_str(), 0)) return false;
  if (MoveFileExW(Extended(step).c_str(), Extended(to).c_str(), 0)) return true;
  MoveFileExW(Extended(step).c_str(), Extended(from).c_str(), 0);
  return false;
}

bool SetFileDateTime(const std::wstring& dateiPfad, int tag, int monat, int jahr, int stunde, int minute, int sekunde) {
  SYSTEMTIME local{};
  local.wYear = static_cast<WORD>(jahr);
  local.wMonth = static_cast<WORD>(monat);
  local.wDay = static_cast<WORD>(tag);
  local.wHour = static_cast<WORD>(stunde);
  local.wMinute = static_cast<WORD>(minute);
  local.wSecond = static_cast<WORD>(sekunde);
  FILETIME localTime, utc;
  if (!SystemTimeToFileTime(&local, &localTime) || !LocalFileTimeToFileTime(&localTime, &utc)) return false;
  // Backup semantics open folders too; the attributes right is enough for
  // the times and is granted on read-only items.
  HANDLE item = CreateFileW(Extended(dateiPfad).c_str(), FILE_WRITE_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (item == INVALID_HANDLE_VALUE) return false;
  const bool written = SetFileTime(item, &utc, &utc, &utc) != 0;
  CloseHandle(item);
  return written;
}

bool SetAttributeWord(const std::wstring& path, std::uint32_t word) {
  return SetFileAttributesW(Extended(path).c_str(), word) != 0;
}
