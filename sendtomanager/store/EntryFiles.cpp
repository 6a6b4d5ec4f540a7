/*
 * Win32 access to single entry files: attributes and local change date, new target files, copies
 * into Send To, and description lookup.
 */
#include "store/EntryFiles.h"

#include <windows.h>

#include "base/IniFiles.h"
#include "base/TextCase.h"
#include "rules/WindowsTargets.h"
#include "store/StoreNames.h"

EntryFacts ReadEntryFacts(const std::wstring& path) {
  EntryFacts facts;
  WIN32_FILE_ATTRIBUTE_DATA data;
  // An unreadable file leaves both facts empty, so the date label stays bare.
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return facts;
  facts.attributeWord = data.dwFileAttributes;
  FILETIME local;
  SYSTEMTIME time;
  // The stored time is UTC; it is turned into local time first so the shown day is the user's own.
  if (FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) && FileTimeToSystemTime(&local, &time))
    facts.lastChange = CalendarDate{time.wYear, time.wMonth, time.wDay};
  return facts;
}

bool SetEntryAttributes(const std::wstring& path, std::uint32_t attributeWord) {
  return SetFileAttributesW(path.c_str(), attributeWord) != FALSE;
}

bool CreateWindowsTarget(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The shell knows a target by its file type; the content is a courtesy.
  DWORD written = 0;
  // The size leaves out the string's terminating NUL, so only CR and LF are written.
  WriteFile(file, kWindowsTargetContent, sizeof kWindowsTargetContent - 1, &written, nullptr);
  CloseHandle(file);
  return true;
}

bool CopyIntoSendTo(const std::wstring& source, const std::wstring& target) {
  // Copying a file onto itself would fail, so the same path, case ignored, counts as done.
  if (EqualsIgnoringCase(source, target)) return true;
  return CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE;
}

std::wstring ReadDescription(const std::wstring& descriptionFile, const std::wstring& entryText) {
  return ReadIniString(descriptionFile, kDescriptionSection, entryText);
}
