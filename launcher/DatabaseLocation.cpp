/*
 * Finds the database file. It prefers the Local AppData folder named under the user's Shell
 * Folders key and falls back to the Windows folder when that value is missing, is not text or is
 * empty.
 */
#include "DatabaseLocation.h"

#include <windows.h>

#include "Dateiexistenz.h"
#include "ProgramDatabaseRules.h"
#include "Registry.h"
#include "WindowsOrdner.h"

namespace {

constexpr wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr wchar_t kFileName[] = L"KALMIRO.DAT";

std::wstring WithBackslash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace

std::wstring LocateDatabase() {
  const std::wstring old = WithBackslash(GetWindowsFolder()) + kFileName;
  RegValue value;
  std::wstring folder;
  if (QueryRegValue(HKEY_CURRENT_USER, kShellFolders, L"Local AppData", value))
    if (const auto* text = std::get_if<std::wstring>(&value)) folder = CutAtNul(*text);
  if (folder.empty()) return old;

  const std::wstring database = WithBackslash(folder) + kFileName;
  // An existing new file is never overwritten, and the old file is deleted only after a successful
  // copy.
  if (!FileExists(database) && FileExists(old) && CopyFileW(old.c_str(), database.c_str(), FALSE))
    DeleteFileW(old.c_str());
  return database;
}
