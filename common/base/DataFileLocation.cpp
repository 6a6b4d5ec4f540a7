/*
 * Resolves a data file's path in the local application-data folder named in the current user's
 * Shell Folders key. Where needed, it moves a copy left in the Windows folder to that place.
 */
#include "base/DataFileLocation.h"

#include <windows.h>

#include "base/Dateiexistenz.h"
#include "base/Registry.h"
#include "base/Text.h"
#include "base/WindowsOrdner.h"

namespace {

constexpr wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr wchar_t kLocalAppData[] = L"Local AppData";

}  // namespace

std::wstring LocateDataFile(const std::wstring& fileName) {
  const std::wstring old = WithBackslash(GetWindowsFolder()) + fileName;
  RegValue value;
  std::wstring folder;
  if (QueryRegValue(HKEY_CURRENT_USER, kShellFolders, kLocalAppData, value))
    if (const auto* text = std::get_if<std::wstring>(&value)) folder = CutAtNul(*text);
  // A missing value or one that is not a string leaves folder empty, and the Windows-folder path
  // is used.
  if (folder.empty()) return old;

  const std::wstring dataFile = WithBackslash(folder) + fileName;
  // The copy runs only when no file exists at the new place, and the old file is deleted only
  // after the copy succeeds and the new file can be found.
  if (!FileExists(dataFile) && FileExists(old) && CopyFileW(old.c_str(), dataFile.c_str(), FALSE) &&
      FileExists(dataFile))
    DeleteFileW(old.c_str());
  return dataFile;
}
