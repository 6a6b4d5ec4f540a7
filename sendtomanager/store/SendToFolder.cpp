#include "store/SendToFolder.h"

#include <windows.h>

#include "base/Dateiexistenz.h"
#include "base/Registry.h"
#include "base/Text.h"
#include "base/UserFolder.h"
#include "store/StoreNames.h"

namespace {

// Explorer's own copy of the path may also be stored as expandable or
// multiple text; either is taken as it stands.
std::wstring ShellFolderValue(const wchar_t* name) {
  RegValue value;
  if (!QueryRegValue(HKEY_CURRENT_USER, kShellFoldersKey, name, value, RegTextTypes::AlsoExpandAndMulti)) return {};
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? CutAtNul(*text) : std::wstring();
}

}  // namespace

std::optional<std::wstring> LocateSendToFolder() {
  if (std::wstring named = ShellFolderValue(kSendToValue); FolderExists(named)) return named;
  // Asked only now: the system rewrites Explorer's value when it is asked.
  if (std::wstring own = GetSpecialFolder(SpecialFolder::SendTo); FolderExists(own)) return own;
  return std::nullopt;
}

std::vector<ListedFile> ListSendToFolder(const std::wstring& folder) {
  std::vector<ListedFile> files;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((WithBackslash(folder) + L'*').c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      files.push_back({found.cFileName, found.dwFileAttributes});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return files;
}

std::wstring StartMenuPrograms() { return ShellFolderValue(kProgramsValue); }
